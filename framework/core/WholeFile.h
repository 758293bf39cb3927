#pragma once
// Reads a whole file into memory. A folder, a device or a file that fails
// while being read gives nothing and a reason, never an exception, so that
// every reader treats it like a missing file.
#include <filesystem>
#include <optional>
#include <string>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* reason = nullptr);
