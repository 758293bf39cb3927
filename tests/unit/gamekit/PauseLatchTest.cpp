// The pause messages of a scene or a puzzle, on a pause effect whose midpoint
// opens the pause menu (DoModal records what it was asked to open).
#include "gamekit/DialogPopup.h"
#include "gamekit/PauseLatch.h"
#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class PauseLatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        script()->DoLuaString("opened = 0; function DoModal(f) opened = opened + 1 end", -1, 0);
        effect.Configure("", "HiddenObject/UI/Background/dialog", "HiddenObject/Script/pause.lua");
    }
    static TScript* script() { return TWindowManager::GetInstance()->GetScript(); }
    static int menusOpened() { return script()->GetGlobalString("opened").to_int(); }
    // Runs the effect to its end, as the screen's frames do.
    void runEffect() {
        for (int i = 0; i < 6; ++i) effect.Tick(100);
    }

    DialogPopup effect;
    std::vector<bool> holds;
    PauseLatch latch{effect.GetClock(), [this](bool held) { holds.push_back(held); }};
};
}  // namespace

TEST_F(PauseLatchTest, PauseRunsTheEffectThatOpensTheMenu) {
    EXPECT_TRUE(latch.Handle("pause", true));
    EXPECT_TRUE(effect.IsRunning());
    EXPECT_EQ(holds, std::vector<bool>{true});
    runEffect();
    EXPECT_EQ(menusOpened(), 1);
    EXPECT_TRUE(latch.Handle("pause", true)) << "a pause while one runs starts nothing new";
    EXPECT_TRUE(latch.Handle("resume", true));
    EXPECT_EQ(holds, (std::vector<bool>{true, true, false}));
}

TEST_F(PauseLatchTest, ResultsOnScreenKeepThePauseAway) {
    for (const char* message : {"pause", "simplepause"}) {
        EXPECT_TRUE(latch.Handle(message, false));
        EXPECT_FALSE(effect.IsRunning()) << message;
        EXPECT_FALSE(latch.IsLatched()) << message;
    }
    EXPECT_TRUE(holds.empty());
    EXPECT_FALSE(latch.Handle("skip", true)) << "other messages are the screen's";
}

// The main loop opens the menu itself after "simplepause"; a "pause" under
// that menu starts no effect. However the menu closes, it sends "resume",
// and the next Pause is a real one (the Resume button also sends "unpause").
TEST_F(PauseLatchTest, AnyResumeAfterALostFocusLetsTheNextPauseWork) {
    for (const std::vector<std::string>& closing : {std::vector<std::string>{"resume"},
                                                   std::vector<std::string>{"unpause", "resume"}}) {
        latch.Handle("simplepause", true);
        EXPECT_TRUE(latch.IsLatched());
        latch.Handle("pause", true);
        EXPECT_FALSE(effect.IsRunning()) << "no effect under the menu";
        latch.Handle("simplepause", true);
        for (const std::string& message : closing) latch.Handle(message, true);
        EXPECT_FALSE(latch.IsLatched());
        latch.Handle("pause", true);
        EXPECT_TRUE(effect.IsRunning()) << "the first Pause after the menu closed";
        runEffect();
    }
}

// Focus lost in the effect's first quarter-second: the loop's menu stands
// for it, and the effect must not open a second menu once play resumes.
TEST_F(PauseLatchTest, ALostFocusDropsAnEffectShortOfItsMidpoint) {
    latch.Handle("pause", true);
    effect.Tick(100);
    latch.Handle("simplepause", true);
    EXPECT_FALSE(effect.IsRunning());
    latch.Handle("resume", true);
    runEffect();
    EXPECT_EQ(menusOpened(), 0);
}
