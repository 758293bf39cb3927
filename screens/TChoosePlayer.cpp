/*
 * Links the player store with the window's script: once the children are set up, and again when
 * the script asks, the stored names go out as a script call, and the radio buttons are read back
 * as a slot number. That number is used directly as the user index, so the buttons must follow the
 * order of the store.
 */
#include "screens/TChoosePlayer.h"

#include "gamekit/ScriptBridge.h"
#include "framework/window/Button.h"
#include "progress/PlayerPrefs.h"
#include "screens/PlayerChoicesCall.h"

#include <algorithm>
#include <vector>

TChoosePlayer::TChoosePlayer() {
    BindFunction("SetPlayerChoices", this, &TChoosePlayer::SetPlayerChoices);
    BindFunction("GetCurrentSelectedUser", this, &TChoosePlayer::GetCurrentSelectedUser);
    BindFunction("GetSelectedPlayerName", this, &TChoosePlayer::GetSelectedPlayerName);
}

TChoosePlayer::~TChoosePlayer() { ScriptBridge::Forget(this); }

void TChoosePlayer::PostChildrenInit(TWindowStyle& style) {
    TWindow::PostChildrenInit(style);
    SetPlayerChoices();
}

void TChoosePlayer::SetPlayerChoices() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return;
    const int count = prefs->GetNumUsers();
    std::vector<str> names;
    for (int i = 0; i < std::min(count, kSlots); ++i) names.push_back(prefs->GetUserName(i));
    // The count is the full number of users while the names stop at kSlots: with 12 players the
    // script gets 12 and ten names.
    RunScriptText(PlayerChoicesCall(prefs->GetCurrentUser(), count, names));
}

int TChoosePlayer::GetCurrentSelectedUser() {
    for (int i = 0; i < kSlots; ++i) {
        const TWindow* button = GetChildWindow(str::format("button%d", i), -1);
        // The type is checked before the cast, so a missing child or one of another class is
        // passed over.
        if (button && button->IsKindOf(TButton::ClassId()) && static_cast<const TButton*>(button)->IsOn()) return i;
    }
    return 0;
}

str TChoosePlayer::GetSelectedPlayerName() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    // With no button on, the slot is 0 and this gives the first user's name.
    return prefs ? prefs->GetUserName(GetCurrentSelectedUser()) : str();
}
