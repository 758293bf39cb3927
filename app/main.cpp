// The program entry: the framework's configuration, then its start function,
// which runs GameMain.
#include "app/GameMain.h"
#include "framework/core/Str.h"
#include "framework/platform/CommandLine.h"
#include "framework/platform/Platform.h"
#include "framework/platform/QuillmereExec.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <string>
#include <vector>

namespace {
// The encryption key is not set here: it is a setting of the data folder's
// platform.xml, which the framework reads at its start.
void configureFramework() {
    TPlatform::SetConfig(TPlatform::kGameName, "Umbravale");
    TPlatform::SetConfig(TPlatform::kQMGameHandle, "Brambleset Skeleton Application");
    TPlatform::SetConfig(str::format("%s%d", TPlatform::kQMGameModeName, 1), "brambleset_gamemode1");
    TPlatform::SetConfig(str::format("%s%d", TPlatform::kQMGameModeName, 2), "brambleset_gamemode2");
    TPlatform::SetConfig(str::format("%s%d", TPlatform::kQMGameMedalName, 1), "brambleset_medal1");
    TPlatform::SetConfig(str::format("%s%d", TPlatform::kQMGameMedalName, 2), "brambleset_medal2");
}
}  // namespace

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int show) {
    configureFramework();
    return QuillmereExec(instance, previousInstance, commandLine, show, GameMain, false);
}
#else
int main(int argc, char** argv) {
    configureFramework();
    const std::string commandLine = CommandLine::Join(std::vector<std::string>(argv + 1, argv + argc));
    return QuillmereExec(nullptr, nullptr, commandLine.c_str(), 0, GameMain, false);
}
#endif
