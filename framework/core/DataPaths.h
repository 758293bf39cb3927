#pragma once
// Where game data is read from and player data is written to.
//
// Game data may come from several roots searched in order (the source tree's
// data/ and the pictures and sounds the build generates). Names are matched
// case-insensitively when no exact match exists, since the game's scripts were
// written for a file system that ignores case.
#include "framework/core/Str.h"

#include <filesystem>
#include <optional>
#include <vector>

class DataPaths {
public:
    static void SetDataRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& DataRoots();

    // The player data folder ("common:" files live in its "common" folder).
    static void SetHome(std::filesystem::path home);
    static const std::filesystem::path& Home();

    // An existing game data file for a relative name ("HiddenObject/x.png"),
    // or nothing. Backslashes count as separators.
    static std::optional<std::filesystem::path> Find(const str& name);

    // Like Find, but tries each extension in turn when the name has none
    // of its own or when the name as given does not exist.
    static std::optional<std::filesystem::path> FindWithExtensions(
        const str& name, const std::vector<const char*>& extensions);

    // "common:x" maps into the player data folder; every other name is a game
    // data file (resolved with Find, or the first root when it does not exist).
    static std::filesystem::path Resolve(const str& name);
    static bool IsPlayerFile(const str& name);
    // The file a "common:x" name stands for, or nothing when the name is not
    // a player file or names no file inside the player data folder.
    static std::optional<std::filesystem::path> PlayerFile(const str& name);
};
