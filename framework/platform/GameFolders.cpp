/*
 * Settles the data roots first and the player's folder second, each from the first source that
 * offers one, and reports through a single result whose error text says what went wrong. A failure
 * in the data part ends the work before the player's folder is created. Environment and program
 * path come in as arguments, so the choice itself reads no process state beyond the file system.
 */
#include "framework/platform/GameFolders.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isSameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // A comparison that fails, for instance on a missing path, counts as "not the same" instead of
    // throwing.
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

bool resolveData(const LaunchOptions& options, const BuildDataFolders& build,
                 const EnvironmentLookup& environment, GameFoldersResult& result) {
    std::vector<std::string> chosen = options.dataDirs;
    std::string origin = "--data";
    if (chosen.empty()) {
        if (auto fromEnvironment = environment("UMBRAVALE_DATA")) {
            chosen.push_back(*fromEnvironment);
            origin = "UMBRAVALE_DATA";
        }
    }
    if (!chosen.empty()) {
        // One bad entry rejects the whole choice; a mistyped folder does not fall back to the
        // installed data.
        for (const auto& folder : chosen) {
            if (!isDirectory(folder)) {
                result.error = origin + ": \"" + folder + "\" is not a readable folder";
                return false;
            }
            result.folders.dataRoots.push_back(fs::path(folder));
        }
        return true;
    }
    if (build.executable.empty()) {
        result.error = "cannot tell where this program is installed: give the game data with --data DIR";
        return false;
    }
    const fs::path programFolder = build.executable.parent_path();
    // Normalising folds the ".." steps: /opt/x/bin with ../share/data becomes /opt/x/share/data,
    // also in the error text below.
    const fs::path installed = (programFolder / build.besideExecutable).lexically_normal();
    if (isDirectory(installed)) {
        result.folders.dataRoots = {installed};
        return true;
    }
    if (isSameFolder(programFolder, build.buildTree)) {
        for (const auto& root : {build.generated, build.source}) {
            // Either folder may be absent; one is enough to go on.
            if (isDirectory(root)) result.folders.dataRoots.push_back(root);
        }
    }
    if (result.folders.dataRoots.empty()) {
        result.error = "no game data in \"" + installed.string() + "\": give one with --data DIR";
        return false;
    }
    return true;
}

bool resolveHome(const LaunchOptions& options, const EnvironmentLookup& environment,
                 GameFoldersResult& result) {
    fs::path home;
    std::string origin;
    if (options.homeDir) {
        home = *options.homeDir;
        origin = "--home";
    } else if (auto fromEnvironment = environment("UMBRAVALE_HOME")) {
        home = *fromEnvironment;
        origin = "UMBRAVALE_HOME";
    } else if (auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        // Reached with an absolute path only; a relative XDG_DATA_HOME is passed over and HOME is
        // tried next.
        home = fs::path(*xdg) / "umbravale";
        origin = "XDG_DATA_HOME";
    } else if (auto userHome = environment("HOME")) {
        home = fs::path(*userHome) / ".local" / "share" / "umbravale";
        origin = "HOME";
    } else {
        result.error = "no player data folder: give one with --home DIR";
        return false;
    }
    std::error_code ec;
    // The directory check below decides, not ec: a folder that already existed passes, while a
    // plain file in its place fails.
    fs::create_directories(home, ec);
    if (!isDirectory(home)) {
        result.error = origin + ": cannot use \"" + home.string() + "\" as the player data folder";
        return false;
    }
    result.folders.home = home;
    return true;
}
}  // namespace

GameFoldersResult ResolveGameFolders(const LaunchOptions& options, const BuildDataFolders& build,
                                     const EnvironmentLookup& environment) {
    GameFoldersResult result;
    if (resolveData(options, build, environment, result)) resolveHome(options, environment, result);
    return result;
}

fs::path RunningExecutable() {
    std::error_code ec;
    // A failed read gives an empty path, which resolveData turns into an error unless --data or
    // UMBRAVALE_DATA names the data.
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : executable;
}

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}
