#pragma once
// Named integer states of the running game that the framework keeps for the
// game's code, such as the sound mute state.
#include "framework/core/Str.h"

#include <map>

class TGameState {
public:
    // Key of the mute state: non-zero means all sound is muted.
    static constexpr const char* kMute = "mute";

    static TGameState* GetInstance();

    void SetState(const str& key, int value);
    // 0 for a key never set.
    int GetState(const str& key) const;
    bool QueryMuteGame() const { return GetState(kMute) != 0; }

private:
    TGameState() = default;
    std::map<str, int> states_;
};
