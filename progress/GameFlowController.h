#pragma once
// The game's fixed sequence of screens (gameflow.xml): where the player is,
// opening the next screen when one is done, saving progress at each step,
// and the menu music.
#include "framework/audio/Sound.h"
#include "framework/core/Str.h"

#include <vector>

class GameFlowController {
public:
    static GameFlowController* Instance();

    // Reads gameflow.xml, in place of what was read before.
    void Load();
    void Reset() { index_ = -1; }
    void Next();
    void JumpTo(int i);
    void ResumeSavedGame();

    int GetEntryCount() const { return static_cast<int>(scripts_.size()); }
    // An index outside the flow reads entry 0; an empty flow gives "".
    str GetScript(int i) const;
    str GetCurrentInformation() const;
    int GetOccurrenceOfCurrent() const;
    int GetIndex() const { return index_; }
    bool IsResumingSavedGame() const { return resuming_; }

    void PlayMusicOnce();
    void PauseMusic(bool paused);

private:
    GameFlowController();
    void Open(int index);

    std::vector<str> scripts_;
    std::vector<str> information_;
    int index_ = -1;
    bool resuming_ = false;
    TSoundRef music_;
    bool musicStarted_ = false;
};
