#pragma once
// The options of the command line, read by the framework layer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
    // Game data folders, searched in this order (--data may be repeated, so a
    // small folder can lay its files over the game's own).
    std::vector<std::string> dataDirs;
    std::optional<std::string> homeDir;
    std::optional<std::string> driverFile;
    bool headless = false;
    std::optional<uint64_t> stepMs;      // virtual clock step per frame
    std::optional<uint64_t> frameLimit;  // quit after this many frames
    std::optional<bool> fullscreen;      // --fullscreen / --windowed
    // --scale: the picture scale, whatever the output's size; without it a
    // window follows its size and a headless run draws at 1.
    std::optional<int> pictureScale;
    bool help = false;
    bool version = false;
};

struct LaunchOptionsResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was accepted
};

// Parses the arguments (without the program name). Paths are only taken
// here; whether they can be read is checked where they are resolved.
LaunchOptionsResult ParseLaunchOptions(const std::vector<std::string>& arguments);

// The text --help prints.
std::string LaunchOptionsUsage();
