#include "app/EssentialScreens.h"

#include "gamekit/NoticeScreen.h"
#include "framework/core/Event.h"
#include "framework/core/Warning.h"
#include "framework/platform/Platform.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"

#include <string>

namespace essential_screens {
namespace {
// menukit.lua is no screen of its own, but every menu loads it: when it is
// broken, those menus fail and name it in their error.
const char* const kEssential[] = {"mainloop.lua", "mainmenu.lua", "entername.lua",
                                  "menukit.lua",  "story.lua",    "hiddenobject.lua"};

bool reported = false;
}  // namespace

bool IsEssential(const str& file) {
    const std::string path = file.downcase().std();
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    for (const char* essential : kEssential) {
        if (name == essential) return true;
    }
    return false;
}

void ReportBroken(TPlatform* platform, const str& file) {
    if (reported) return;
    reported = true;
    Warn("umbravale: " + file + " is broken (see above); the game cannot show its menus and stops");
    platform->SetExitStatus(1);
    // Nothing of the screens under the notice may go on: a splash that ends
    // would open its next screen in place of the notice.
    TWindowManager* windows = TWindowManager::GetInstance();
    while (TModalWindow* top = windows->GetTopModalWindow()) windows->PopModal(top);
    notice_screen::Show(notice_screen::TableText("brokenfilenotice",
                                                 "The game cannot go on: its file\n%1\nis damaged.\n\n"
                                                 "Please reinstall the game.",
                                                 file),
                        notice_screen::TableText("quitbutton", "Quit"), [platform] {
                            TEvent quit;
                            quit.kind = TEvent::kQuit;
                            platform->PostEvent(quit);
                        });
}

void Watch(TPlatform* platform) {
    TWindowManager::GetInstance()->SetScreenFailureHandler([platform](const str& file) {
        if (IsEssential(file)) ReportBroken(platform, file);
    });
}
}  // namespace essential_screens
