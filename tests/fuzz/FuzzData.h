#pragma once
// Scratch folders for fuzz targets whose readers take a file name: a game
// data folder and a player data folder of this process, made on first use
// and set as the game's folders (DataPaths), removed at exit.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace FuzzData {
const std::filesystem::path& DataFolder();
const std::filesystem::path& HomeFolder();

// Writes the input as the file at `path` (its folders are made as needed).
void WriteFile(const std::filesystem::path& path, const uint8_t* data, std::size_t size);
// The same for a game data file named as the game names it ("story.xml").
void WriteDataFile(const std::string& name, const uint8_t* data, std::size_t size);
// Empties the player data folder (stores moved aside pile up there).
void ClearHome();
}  // namespace FuzzData
