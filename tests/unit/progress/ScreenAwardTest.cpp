#include "framework/data/Prefs.h"
#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenAward.h"

#include <gtest/gtest.h>

namespace {
// One player, the fixture's flow of three screens (no windows: SwapToModal
// does nothing) and a bank of 5 hints.
class ScreenAwardTest : public ::testing::Test {
protected:
    void SetUp() override {
        TWindowManager::GetInstance()->GetScript()->DoLuaString("function SwapToModal(f) end", -1, 0);
        prefs = PlayerPrefs::Create();
        while (prefs->GetNumUsers() > 0) prefs->GetStore().DeleteUser(0);
        prefs->CreateNewUser("Ann");
        flow = GameFlowController::Instance();
        if (flow->GetEntryCount() == 0) flow->Load();
        flow->Reset();
        ScoreManager::Instance()->SetHintCount(5);
    }
    void TearDown() override { PlayerPrefs::Destroy(); }

    static int bank() { return ScoreManager::Instance()->GetHintCount(); }

    PlayerPrefs* prefs = nullptr;
    GameFlowController* flow = nullptr;
};
}  // namespace

// Each payment on one screen, in turn: what reaches the bank.
TEST_F(ScreenAwardTest, AScreenPaysItsBestAwardOnce) {
    flow->Next();
    const struct {
        int award, added, paid;
    } payments[] = {{3, 3, 3}, {3, 0, 3}, {2, 0, 3}, {4, 1, 4}, {0, 0, 4}};
    for (const auto& p : payments) {
        EXPECT_EQ(ScreenAward::Pay(p.award), p.added) << "award " << p.award;
        EXPECT_EQ(ScreenAward::Paid(), p.paid);
    }
    EXPECT_EQ(bank(), 5 + 4);
}

TEST_F(ScreenAwardTest, TheNextScreenPaysAfresh) {
    flow->Next();
    ScreenAward::Pay(3);
    flow->Next();
    EXPECT_EQ(ScreenAward::Paid(), 0);
    EXPECT_EQ(ScreenAward::Pay(2), 2);
    EXPECT_EQ(bank(), 5 + 3 + 2);
}

// Main Menu, then Continue: the screen opens again and remembers its payment,
// which was saved with the bank.
TEST_F(ScreenAwardTest, AResumedScreenDoesNotPayAgain) {
    flow->Next();
    flow->Next();
    ScreenAward::Pay(3);
    ASSERT_TRUE(GameProgress::Instance()->Load());
    EXPECT_EQ(GameProgress::Instance()->GetHintCount(), 8);
    flow->ResumeSavedGame();
    EXPECT_EQ(flow->GetIndex(), 1);
    EXPECT_EQ(ScreenAward::Pay(3), 0);
    EXPECT_EQ(bank(), 8);
}

// A new game comes back to the same screen: it pays again.
TEST_F(ScreenAwardTest, ANewGamePaysAgain) {
    flow->Next();
    ScreenAward::Pay(3);
    flow->Reset();
    flow->Next();
    EXPECT_EQ(ScreenAward::Pay(3), 3);
}
