/*
 * Registers each new hold in PlayerPrefs as the newest, and lets only the registered hold change
 * the flag. The stored pointer is compared here, never followed.
 */
#include "progress/PauseScreenHold.h"

#include "progress/PlayerPrefs.h"

PauseScreenHold::PauseScreenHold() {
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->newestPauseScreenHold_ = this;
}

PauseScreenHold::~PauseScreenHold() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    // An older hold must leave both the flag and the registration to its successor.
    if (!prefs || prefs->newestPauseScreenHold_ != this) return;
    prefs->pauseScreenDisabled_ = false;
    prefs->newestPauseScreenHold_ = nullptr;
}

void PauseScreenHold::Set(bool disabled) {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return;
    // Preferences made after the hold have no newer screen to defer to.
    if (!prefs->newestPauseScreenHold_) prefs->newestPauseScreenHold_ = this;
    if (prefs->newestPauseScreenHold_ == this) prefs->pauseScreenDisabled_ = disabled;
}
