/*
 * Checks the shared key and value store: one instance for the whole process, 0 for a key never
 * set, and a mute query that looks at its own key alone.
 */
#include "framework/core/GameState.h"

#include <gtest/gtest.h>

TEST(GameState, MuteFollowsTheMuteKeyOnly) {
    TGameState* state = TGameState::GetInstance();
    EXPECT_EQ(state, TGameState::GetInstance());
    state->SetState("++PlayedSimpleGame", 1);
    EXPECT_EQ(state->GetState("++PlayedSimpleGame"), 1);
    EXPECT_FALSE(state->QueryMuteGame());
    state->SetState(TGameState::kMute, 1);
    EXPECT_TRUE(state->QueryMuteGame());
    // Unmutes again, as the instance outlives the test.
    state->SetState(TGameState::kMute, 0);
    EXPECT_FALSE(state->QueryMuteGame());
    EXPECT_EQ(state->GetState("never set"), 0);
}
