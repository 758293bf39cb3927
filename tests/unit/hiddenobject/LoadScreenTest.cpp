// The load screen counts one step per picture, and alternates its picture
// with the visits of the scene's script in the game flow. The flow is the
// fixture's (Scene/scene.lua twice, then another script); SwapToModal is
// replaced by a script function so that no window is needed.
#include "gamekit/LoadProgressBar.h"
#include "hiddenobject/LoadScreen.h"
#include "framework/render/Texture.h"
#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LoadScreenTest, StepsCountUpAndCompleteExactlyOnce) {
    LoadScreen screen;
    screen.Setup(3);
    std::vector<bool> results;
    // Two calls more than Setup asked for: the third step reports completion, and the extra ones
    // return false without raising the count above 3.
    for (int i = 0; i < 5; ++i) results.push_back(screen.Step());
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(screen.GetStep(), 3);
    EXPECT_TRUE(screen.IsComplete());
    EXPECT_FLOAT_EQ(screen.GetBar().GetFraction(), 1.0f);
    EXPECT_TRUE(screen.IsWaitingForClick());
    // Hiding ends the wait for a click even though none was made.
    screen.Hide();
    EXPECT_FALSE(screen.IsWaitingForClick());
    EXPECT_FALSE(screen.Draw()) << "a hidden load screen draws nothing";
}

TEST(LoadScreenTest, OddVisitsShowTheIntroPictureAndEvenVisitsTheLoadPicture) {
    TWindowManager::GetInstance()->GetScript()->DoLuaString("function SwapToModal(f) end", -1, 0);
    GameFlowController* flow = GameFlowController::Instance();
    // The flow is shared by the whole process, so it is loaded only if no earlier test has done
    // so.
    if (flow->GetEntryCount() == 0) flow->Load();
    const TTextureRef logo = TTexture::Get("HiddenObject/UI/Background/umbravalelogo");
    // The expected centres follow from the logo's own size. The intro puts it in the top left
    // corner; the load picture keeps it at the left with its lower edge at y 570, so a logo 100
    // high would be centred at y 520.
    const float w = static_cast<float>(logo->GetWidth()), h = static_cast<float>(logo->GetHeight());
    ASSERT_GT(w, 0);

    const struct {
        int entry;
        bool intro;
        int barHeight;
        TVec2 logoCentre;
    } visits[] = {
        {0, true, 350, TVec2(w / 2, h / 2)},
        {1, false, 250, TVec2(w / 2, 570 - h / 2)},
    };
    for (const auto& visit : visits) {
        // The flow is set to the entry before the one under test, which is -1 for the first, and
        // the expectations are for the entry that follows.
        flow->JumpTo(visit.entry - 1);
        LoadScreen screen;
        screen.Setup(10);
        EXPECT_EQ(screen.UsesIntroPicture(), visit.intro) << "entry " << visit.entry;
        EXPECT_EQ(screen.GetBarHeight(), visit.barHeight) << "entry " << visit.entry;
        EXPECT_EQ(screen.GetLogoCentre(), visit.logoCentre) << "entry " << visit.entry;
    }
    // Puts the shared flow back for the tests that run later.
    flow->Reset();
}

// The glow rises to 1 over 40 draws and falls to 0 over the next 40. Tick 120 lies 40 into the
// second round, so it is at the peak again.
TEST(LoadProgressBarTest, FullBarGlowIsATriangleOfEightyDraws) {
    const struct {
        int tick;
        float glow;
    } samples[] = {{0, 0}, {20, 0.5f}, {40, 1}, {60, 0.5f}, {80, 0}, {120, 1}};
    for (const auto& sample : samples) EXPECT_FLOAT_EQ(LoadProgressBar::GlowAt(sample.tick), sample.glow) << sample.tick;
}
