#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenFader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// SwapToModal is replaced by a script function that records which screen
// was asked for ("a", "b", or "H" for the high scores), so no window is needed.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        script()->DoLuaString(
            "opened = ''; function SwapToModal(f) "
            "opened = opened .. (f == 'HiddenObject/Script/hiscore.lua' and 'H' or f:match('(%w)%.lua$')) end",
            -1, 0);
        flow = GameFlowController::Instance();
        if (flow->GetEntryCount() == 0) flow->Load();
        flow->Reset();
    }
    static TScript* script() { return TWindowManager::GetInstance()->GetScript(); }
    static std::string opened() { return script()->GetGlobalString("opened").std(); }
    GameFlowController* flow = nullptr;
};
}  // namespace

TEST_F(FlowTest, ReadsTheScreensInOrder) {
    ASSERT_EQ(flow->GetEntryCount(), 3);
    EXPECT_EQ(flow->GetScript(1), "Flow/b.lua");
    EXPECT_EQ(flow->GetScript(-1), "Flow/a.lua");
    EXPECT_EQ(flow->GetScript(3), "Flow/a.lua");
}

TEST_F(FlowTest, OccurrencesCountRepeatedScripts) {
    std::vector<int> occurrences;
    std::vector<std::string> information;
    for (int i = 0; i < 3; ++i) {
        flow->JumpTo(i - 1);
        occurrences.push_back(flow->GetOccurrenceOfCurrent());
        information.push_back(flow->GetCurrentInformation().std());
    }
    EXPECT_EQ(occurrences, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(information, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(FlowTest, NextRunsEveryScreenThenTheHighScores) {
    for (int i = 0; i < 5; ++i) flow->Next();
    EXPECT_EQ(opened(), "abaHH");
    EXPECT_EQ(flow->GetCurrentInformation(), "");
    EXPECT_EQ(GameProgress::Instance()->GetFlowIndex(), 2);
}

// The save at each step copies the score manager's clock: the screen just
// left must not lend its time to the next one.
TEST_F(FlowTest, EachScreenStartsWithItsOwnClock) {
    flow->Next();
    ScoreManager::Instance()->SetLevelClock(83000);
    GameProgress::Instance()->SetLevelClock(83000);
    flow->Next();
    EXPECT_EQ(ScoreManager::Instance()->GetLevelClock(), 0);
    EXPECT_EQ(GameProgress::Instance()->GetLevelClock(), 0);
}

// A record saved on the screen after a scene holds no choice of objects, so
// that a scene which a changed flow puts at that index chooses afresh.
TEST_F(FlowTest, TheScreenAfterASceneKeepsNoChoiceOfItsObjects) {
    GameProgress* progress = GameProgress::Instance();
    flow->Next();
    const int chosen[10] = {3, 1, 4, 15, 9, 2, 6, 5, 35, 8};
    const bool found[10] = {true, true, true, true, true, true, true, true, true, true};
    progress->SetSceneObjects(chosen, found);
    flow->Next();
    int indices[10];
    bool flags[10];
    progress->GetSceneObjects(indices, flags);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(indices[i], -1) << i;
        EXPECT_FALSE(flags[i]) << i;
    }
}

TEST_F(FlowTest, ResumeOutsideTheFlowStartsAfresh) {
    GameProgress::Instance()->SetFlowIndex(7);
    flow->ResumeSavedGame();
    EXPECT_EQ(flow->GetIndex(), 0);
    EXPECT_FALSE(flow->IsResumingSavedGame());
    EXPECT_EQ(opened(), "a");

    GameProgress::Instance()->SetFlowIndex(1);
    flow->ResumeSavedGame();
    EXPECT_TRUE(flow->IsResumingSavedGame());
    EXPECT_EQ(opened(), "ab");
}

TEST_F(FlowTest, FaderRunsItsCommandOnceWhenTheFadeToBlackEnds) {
    ScreenFader* fader = ScreenFader::Instance();
    fader->SetCommand("opened = opened .. 'X'");
    fader->StartFadeOut();
    std::vector<bool> ended;
    for (int i = 0; i < 12; ++i) ended.push_back(fader->Tick(100));
    // Out: ends on the fifth tick (500 ms); in: ends five ticks later.
    EXPECT_EQ(ended, (std::vector<bool>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(opened(), "X");
    EXPECT_EQ(fader->GetState(), ScreenFader::kIdle);
}

TEST_F(FlowTest, FadeOutIsNotRestartedButReversesAFadeIn) {
    ScreenFader* fader = ScreenFader::Instance();
    fader->SetCommand("");
    fader->StartFadeOut();
    fader->Tick(300);
    fader->StartFadeOut();
    EXPECT_EQ(fader->GetElapsed(), 300);
    fader->Tick(200);  // the fade to black ends, the fade from black begins
    EXPECT_EQ(fader->GetState(), ScreenFader::kFadingIn);
    fader->Tick(100);
    fader->StartFadeOut();
    EXPECT_EQ(fader->GetState(), ScreenFader::kFadingOut);
    EXPECT_EQ(fader->GetElapsed(), 0);
    EXPECT_NEAR(fader->GetOpacity(), 0.0f, 1e-6);
    fader->Tick(500);
    fader->Tick(500);
}

TEST_F(FlowTest, FaderOpacityFollowsAQuarterSine) {
    ScreenFader* fader = ScreenFader::Instance();
    fader->SetCommand("");
    fader->StartFadeOut();
    fader->Tick(250);
    EXPECT_NEAR(fader->GetOpacity(), std::sin(0.5f * 22.0f / 14.0f), 1e-5);
    fader->Tick(250);
    fader->Tick(500);
    EXPECT_EQ(fader->GetState(), ScreenFader::kIdle);
}
