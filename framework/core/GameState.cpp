/*
 * Keeps integers by name in one shared instance, built on first use; reading an unset key adds no
 * entry.
 */
#include "framework/core/GameState.h"

TGameState* TGameState::GetInstance() {
    static TGameState instance;
    return &instance;
}

void TGameState::SetState(const str& key, int value) { states_[key] = value; }

int TGameState::GetState(const str& key) const {
    const auto hit = states_.find(key);
    return hit == states_.end() ? 0 : hit->second;
}
