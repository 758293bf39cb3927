#include "gamekit/DialogSweep.h"

#include "framework/window/WindowManager.h"

namespace {
// In the order they are closed; a name that is not open is skipped.
const char* const kDialogNames[] = {
    "help",
    "timerExpiryDialog",
    "okDialog",
    "optionsmenu",
    "pausemenu",
    "penaltyForcedHelp",
    "SimonRetryMessageDialog",
    "SaveInfoDialog",
    "SimonFailureMessageDialog",
    "SimonSucessMessageDialog",
    "skipWindow",
    "yesNoDialog",
    "bonusForcedHelp",
    "creditswindow",
};
}  // namespace

void PopAllChildWindows() {
    TWindowManager* manager = TWindowManager::GetInstance();
    for (const char* name : kDialogNames) manager->PopModal(name);
}
