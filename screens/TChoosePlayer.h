#pragma once
// The player choice window: hands the names of up to ten players to the
// choice script (its UpdatePlayerChoices function) and reports which of the
// radio buttons "button0" to "button9" is on. Creating, renaming and
// deleting players is the script's work, through the player functions.
#include "framework/window/WindowClass.h"

class TChoosePlayer : public TWindow {
public:
    static constexpr int kSlots = 10;

    WINDOW_CLASS(TChoosePlayer, TWindow)

    TChoosePlayer();
    ~TChoosePlayer() override;
    void PostChildrenInit(TWindowStyle& style) override;

    // Script functions.
    void SetPlayerChoices();
    // The first slot whose button is on; 0 when none is.
    int GetCurrentSelectedUser();
    str GetSelectedPlayerName();
};
