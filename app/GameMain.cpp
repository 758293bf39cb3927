#include "app/GameMain.h"

#include "framework/core/Event.h"
#include "framework/data/StringTable.h"
#include "framework/platform/Platform.h"
#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"

namespace {
void startUp(TPlatform* platform) {
    TStringTable* strings = platform->GetStringTable();
    strings->LoadStringTable("strings.xml");
    platform->SetWindowTitle(strings->GetString("windowtitle"));
    platform->SetDisplay(800, 600, false);
    // The start-up script opens the first screen.
    platform->GetWindowManager()->GetScript()->RunScript("HiddenObject/script/mainloop.lua");
}

// Until a quit or a close request, every event goes to the window manager.
void runEventLoop(TPlatform* platform) {
    TWindowManager* windows = platform->GetWindowManager();
    for (TEvent event = platform->GetEvent(); event.kind != TEvent::kQuit; event = platform->GetEvent()) {
        if (event.kind == TEvent::kClose) break;
        windows->HandleEvent(event);
    }
}
}  // namespace

void GameMain(TPlatform* platform, const char*) {
    startUp(platform);
    runEventLoop(platform);
}
