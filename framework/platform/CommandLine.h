#pragma once
// The program's arguments travel to the platform as one command-line text,
// the shape the Windows entry point receives. On Linux the arguments are
// joined into such a text first; splitting it gives them back unchanged.
// Quoting follows the Windows rules, so "C:\Games\data" keeps its
// backslashes: whitespace separates arguments, double quotes group, and
// backslashes are literal except in front of a double quote.
#include <string>
#include <vector>

namespace CommandLine {

std::string Join(const std::vector<std::string>& arguments);
std::vector<std::string> Split(const std::string& commandLine);

}  // namespace CommandLine
