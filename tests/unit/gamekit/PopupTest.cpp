// The pause screen and the dialog popups open their dialog at the midpoint of
// a 500 ms effect. DoModal is replaced by a script function that records the
// files it was given.
#include "gamekit/DialogPopup.h"
#include "gamekit/PauseTransition.h"
#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The script belongs to the window manager's single instance and is shared by the tests, so SetUp
// clears the record each time. Otherwise files opened in one test would show up in the next.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each file is appended with a semicolon, so a dialog opened twice would appear twice and
        // fail the exact comparisons below.
        script()->DoLuaString("opened = ''; function DoModal(f) opened = opened .. f .. ';' end", -1, 0);
    }
    static TScript* script() { return TWindowManager::GetInstance()->GetScript(); }
    static std::string opened() { return script()->GetGlobalString("opened").std(); }
};
}  // namespace

TEST_F(PopupTest, DialogOpensAtTheMidpointAndTheEffectEndsAfterItsDuration) {
    DialogPopup popup;
    popup.Configure("", "HiddenObject/UI/Background/dialog", "HiddenObject/Script/gameover.lua");
    popup.Start();
    std::vector<std::string> openedAfter;
    std::vector<bool> runningAfter;
    // The midpoint is at 250 ms, so the dialog first appears after the third tick, at 300 ms.
    // After the fifth tick the effect stands at exactly 500 ms and still runs; the sixth takes it
    // past the end, and the elapsed time goes back to 0.
    for (int tick = 0; tick < 6; ++tick) {
        popup.Tick(100);
        openedAfter.push_back(opened());
        runningAfter.push_back(popup.IsRunning());
    }
    const std::string dialog = "HiddenObject/Script/gameover.lua;";
    EXPECT_EQ(openedAfter, (std::vector<std::string>{"", "", dialog, dialog, dialog, dialog}));
    EXPECT_EQ(runningAfter, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(popup.GetElapsed(), 0);
    popup.Tick(100);
    EXPECT_EQ(opened(), dialog) << "an idle popup does nothing";
}

TEST_F(PopupTest, OneLongTickOpensTheDialogAndEndsTheEffect) {
    DialogPopup popup;
    popup.Configure("HiddenObject/UI/Background/pausescreen", "HiddenObject/UI/Background/dialog",
                    "HiddenObject/Script/resetyesno.lua");
    popup.Start();
    // A single step passes both the midpoint and the end, and the dialog must not be lost when the
    // effect finishes in the same tick.
    popup.Tick(1000);
    EXPECT_EQ(opened(), "HiddenObject/Script/resetyesno.lua;");
    EXPECT_FALSE(popup.IsRunning());
}

TEST_F(PopupTest, PauseTransitionOpensThePauseMenuOnce) {
    PauseTransition pause;
    pause.LoadPictures();
    pause.Start();
    for (int tick = 0; tick < 6; ++tick) pause.Tick(100);
    EXPECT_EQ(opened(), "HiddenObject/script/pause.lua;");
    EXPECT_FALSE(pause.IsRunning());
}

TEST(PopupClockTest, VisibilityRisesToTheMidpointAndFallsAgain) {
    PopupClock clock;
    clock.Start();
    std::vector<float> seen;
    for (int tick = 0; tick < 5; ++tick) {
        // The midpoint callback is empty because only the visibility matters here. It rises as
        // time / 250 and falls as (500 - time) / 250: 100 ms gives 0.4, 200 and 300 ms both give
        // 0.8, and 500 ms gives 0.
        clock.Tick(100, [] {});
        seen.push_back(clock.Visibility());
    }
    const std::vector<float> expected = {0.4f, 0.8f, 0.8f, 0.4f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << i;
}
