#include "progress/PauseScreenHold.h"

#include "progress/PlayerPrefs.h"

PauseScreenHold::~PauseScreenHold() {
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->ReleasePauseScreenDisabled(this);
}

void PauseScreenHold::Set(bool disabled) {
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->SetPauseScreenDisabled(disabled, this);
}
