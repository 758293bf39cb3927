#include "framework/platform/QuillmereExec.h"

#include "BuildConfig.h"
#include "framework/core/DataPaths.h"
#include "framework/platform/CommandLine.h"
#include "framework/platform/GameFolders.h"
#include "framework/platform/LaunchOptions.h"
#include "framework/platform/Platform.h"
#include "framework/platform/PlatformConfig.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <malloc.h>

namespace {
constexpr int kRefused = 2;

bool isReadableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).good();
}

int refuse(const std::string& reason) {
    std::cerr << "umbravale: " << reason << " (see --help)" << std::endl;
    return kRefused;
}

// Pictures and sounds are large blocks freed when their screen closes. Kept
// apart from the heap they go back to the system then, instead of staying
// resident in it (glibc would otherwise raise this threshold each time such
// a block is freed, and put the next ones in the heap).
void returnLargeBlocksToTheSystem() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }
}  // namespace

int QuillmereExec(void*, void*, const char* commandLine, int, TGameMain gameMain, bool) {
    returnLargeBlocksToTheSystem();
    const auto parsed = ParseLaunchOptions(CommandLine::Split(commandLine ? commandLine : ""));
    if (!parsed.error.empty()) return refuse(parsed.error);
    const LaunchOptions& options = parsed.options;
    if (options.help) {
        std::cout << LaunchOptionsUsage();
        return 0;
    }
    if (options.version) {
        std::cout << "umbravale " << UMBRAVALE_VERSION << std::endl;
        return 0;
    }
    if (options.driverFile && !isReadableFile(*options.driverFile)) {
        return refuse("--driver: cannot read \"" + *options.driverFile + "\"");
    }
    const auto folders = ResolveGameFolders(
        options,
        {RunningExecutable(), UMBRAVALE_DATA_BESIDE_BINARY, UMBRAVALE_BUILD_DIR, UMBRAVALE_SOURCE_DATA_DIR,
         UMBRAVALE_GENERATED_DATA_DIR},
        ProcessEnvironment);
    if (!folders.error.empty()) return refuse(folders.error);
    DataPaths::SetDataRoots(folders.folders.dataRoots);
    DataPaths::SetHome(folders.folders.home);
    PlatformConfig::LoadDefaults("platform.xml");

    TPlatform platform(options);
    if (!platform.Start()) return 1;
    gameMain(&platform, commandLine ? commandLine : "");
    return platform.GetExitStatus();
}
