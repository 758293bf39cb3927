#pragma once
// The font map of the data folder (fonts.xml): which installed font family
// stands in for each font name the game uses. See data/README.md, "Fonts".
#include <filesystem>
#include <string>
#include <vector>

struct FontMapEntry {
    std::string name;                   // base name, lower case ("arial")
    std::vector<std::string> families;  // fontconfig families, tried in order
    std::string style;                  // fontconfig style of the regular face
    std::string boldStyle;              // style of the face <b> uses
};

struct FontMapContents {
    std::vector<FontMapEntry> fonts;
    FontMapEntry fallback;  // used for names the map lacks and fonts not installed
};

namespace FontMapFile {
// Reads the map; problems are reported on stderr with the file's name, and
// what could be read is kept.
FontMapContents Read(const std::filesystem::path& path);
// The same from text already in memory; `source` names it in messages.
FontMapContents Parse(const std::string& text, const std::string& source);
}  // namespace FontMapFile
