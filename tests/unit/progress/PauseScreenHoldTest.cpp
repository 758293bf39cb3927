// The pause-screen-disabled flag as the screens hold it: the next screen is
// built before the one it replaces is destroyed, and the old one may still
// run a frame in between.
#include "progress/PauseScreenHold.h"
#include "progress/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
class PauseScreenHoldTest : public ::testing::Test {
protected:
    void SetUp() override { prefs = PlayerPrefs::Create(); }
    void TearDown() override { PlayerPrefs::Destroy(); }
    PlayerPrefs* prefs = nullptr;
};
}  // namespace

TEST_F(PauseScreenHoldTest, AReplacedScreenLeavesItsSuccessorsFlag) {
    auto puzzle = std::make_unique<PauseScreenHold>();
    puzzle->Set(false);
    EXPECT_FALSE(prefs->IsPauseScreenDisabled());
    auto scene = std::make_unique<PauseScreenHold>();
    scene->Set(true);  // loading: no pause menu yet
    puzzle->Set(false);
    EXPECT_TRUE(prefs->IsPauseScreenDisabled()) << "the puzzle's last frame undid the scene's flag";
    puzzle.reset();
    EXPECT_TRUE(prefs->IsPauseScreenDisabled()) << "the puzzle's going cleared the scene's flag";
    scene->Set(false);
    EXPECT_FALSE(prefs->IsPauseScreenDisabled());
}

TEST_F(PauseScreenHoldTest, AScreenGoingClearsWhatItSet) {
    {
        PauseScreenHold puzzle;
        puzzle.Set(true);
        EXPECT_TRUE(prefs->IsPauseScreenDisabled());
    }
    EXPECT_FALSE(prefs->IsPauseScreenDisabled());
}

TEST_F(PauseScreenHoldTest, AHoldMayOutliveThePreferences) {
    PauseScreenHold hold;
    hold.Set(true);
    PlayerPrefs::Destroy();
    hold.Set(false);
    prefs = PlayerPrefs::Create();
    EXPECT_TRUE(prefs->IsPauseScreenDisabled()) << "new preferences start with pausing off";
    hold.Set(false);
    EXPECT_FALSE(prefs->IsPauseScreenDisabled()) << "the only screen's hold sets the new preferences' flag";
}
