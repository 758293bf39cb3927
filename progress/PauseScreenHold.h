#pragma once
// A screen's say in PlayerPrefs' pause-screen-disabled flag (when set, losing
// the focus opens no pause menu). The flow builds the next screen before it
// destroys the one it replaces, so a screen going away must not undo what the
// newer one set: the flag remembers the hold that set it last, and a hold
// that goes clears the flag only while no other hold has set it since.
class PauseScreenHold {
public:
    PauseScreenHold() = default;
    ~PauseScreenHold();
    PauseScreenHold(const PauseScreenHold&) = delete;
    PauseScreenHold& operator=(const PauseScreenHold&) = delete;

    // Sets the flag and makes this hold its owner.
    void Set(bool disabled);
};
