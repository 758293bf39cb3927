#pragma once
// A screen's say in PlayerPrefs' pause-screen-disabled flag (when set, losing
// the focus opens no pause menu). The flow builds the next screen before it
// destroys the one it replaces, and the old screen may still run a frame in
// between: only the newest screen's hold sets the flag, and a hold that goes
// clears it only while it is still the newest, so what a screen sets holds
// until that screen itself is gone.
class PauseScreenHold {
public:
    PauseScreenHold();
    ~PauseScreenHold();
    PauseScreenHold(const PauseScreenHold&) = delete;
    PauseScreenHold& operator=(const PauseScreenHold&) = delete;

    // Sets the flag, unless a newer screen's hold has been made since.
    void Set(bool disabled);
};
