#pragma once
// Where this run reads its game data and keeps the player's data.
#include "framework/platform/LaunchOptions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct GameFolders {
    // Searched in order; the first holding a name wins.
    std::vector<std::filesystem::path> dataRoots;
    std::filesystem::path home;
};

// Where this binary is and what its build knows (BuildConfig.h), given as
// values so that the choice can be tested.
struct BuildDataFolders {
    std::filesystem::path executable;       // this program's file; empty when unknown
    std::filesystem::path besideExecutable;  // the installed data, relative to the program's folder
    std::filesystem::path buildTree;        // the folder the program was built in
    std::filesystem::path source;
    std::filesystem::path generated;
};

struct GameFoldersResult {
    GameFolders folders;
    std::string error;  // empty when both could be settled
};

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Game data: --data, else $UMBRAVALE_DATA, else the installed data beside
// the program (<prefix>/share/umbravale/data for <prefix>/bin/umbravale,
// wherever the prefix was unpacked), else, only for a program run from the
// folder it was built in, the build's folders with the generated pictures
// and sounds searched before the source data/ (the installed layout copies
// them over it, so a run from the build tree sees the same files). A copied
// or installed program never reads the source or build tree.
// Player data: --home, else $UMBRAVALE_HOME, else $XDG_DATA_HOME/umbravale,
// else ~/.local/share/umbravale; it is created when missing.
GameFoldersResult ResolveGameFolders(const LaunchOptions& options, const BuildDataFolders& build,
                                     const EnvironmentLookup& environment);

// The file of the running program (/proc/self/exe); empty when unknown.
std::filesystem::path RunningExecutable();

// The process environment, with empty variables counted as unset.
std::optional<std::string> ProcessEnvironment(const char* name);
