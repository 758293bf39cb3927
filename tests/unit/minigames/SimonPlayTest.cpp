// The Simon screen as its script builds it, played frame by frame on the
// game's data: rounds, the win at each appearance's milestone, a wrong pad,
// clicks that do not count, "continue" and the pause messages.
#include "gamekit/ScriptBridge.h"
#include "framework/core/Clock.h"
#include "framework/core/DataPaths.h"
#include "framework/core/Event.h"
#include "framework/data/StringTable.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "minigames/Simon.h"
#include "progress/GameFlowController.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenFader.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
// Every frame moves the clock by this many milliseconds, so a time measured here is a multiple of
// 10.
constexpr int kFrame = 10;

// Drives the real screen without an event loop: a test opens it, runs frames on the virtual clock
// and calls its handlers directly. The window manager, fader, flow and score manager are
// singletons that outlive a test.
class SimonPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data roots belong to the whole process, so they are kept here for TearDown to put
        // back.
        savedRoots_ = DataPaths::DataRoots();
        // The process id keeps test programs running side by side out of each other's home folder.
        home_ = std::filesystem::temp_directory_path() / ("umbravale-simon-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home_);
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "simon",
                                 UMBRAVALE_SOURCE_DATA_DIR, UMBRAVALE_GENERATED_DATA_DIR});
        DataPaths::SetHome(home_);
        SystemTime::UseVirtualClock();
        TStringTable::GetInstance()->LoadStringTable("strings.xml");
        TWindowManager::GetInstance()->AddWindowType("SimonWindow", Simon::ClassId());
        // A local static is set up once per process, so only the first test loads the flow. It has
        // to come after the data roots are set.
        static const bool flowLoaded = [] {
            GameFlowController::Instance()->Load();
            return true;
        }();
        (void)flowLoaded;
    }
    void TearDown() override {
        // Several windows may be stacked, for instance a message over the Simon screen, so this
        // pops until none is left for the next test to inherit.
        TWindowManager* windows = TWindowManager::GetInstance();
        while (windows->GetTopModalWindow()) windows->PopModal(windows->GetTopModalWindow());
        DataPaths::SetDataRoots(savedRoots_);
        std::filesystem::remove_all(home_);
    }

    // Opens the fixture flow's Simon screen of that appearance (1 to 3) and
    // lets its opening fade end.
    Simon* Open(int occurrence) {
        // JumpTo is given the index before the wanted entry: appearance 1 passes -1, appearance 2
        // passes 1 and appearance 3 passes 2.
        const int flowIndex[] = {0, 2, 3};
        GameFlowController::Instance()->JumpTo(flowIndex[occurrence - 1] - 1);
        // A missing window or one of another type both give null, which the tests catch with
        // ASSERT_TRUE on the result of Open.
        simon_ = dynamic_cast<Simon*>(TWindowManager::GetInstance()->FindWindow("simon"));
        if (simon_) RunUntil([this] { return ScreenFader::Instance()->GetState() == ScreenFader::kIdle; }, 2000);
        return simon_;
    }

    void Run(int ms) {
        for (int t = 0; t < ms; t += kFrame) Frame();
    }
    // Runs frames until `done` holds; the milliseconds that took, or -1.
    int RunUntil(const std::function<bool()>& done, int maxMs) {
        // The condition is tested before the first frame, so one that already holds returns 0 and
        // runs nothing. On failure a last frame still runs after the check at maxMs.
        for (int t = 0; t <= maxMs; t += kFrame) {
            if (done()) return t;
            Frame();
        }
        return -1;
    }
    void Frame() {
        // The clock moves first, so the windows animated next see the new time.
        SystemTime::Advance(kFrame);
        TWindowManager::GetInstance()->Animate();
    }

    SimonState Phase() const { return simon_->GetPhase(); }
    // Returns a copy, so a caller can click its way through it while the game changes its own
    // sequence.
    std::vector<int> Sequence() const { return simon_->GetSequence().GetPads(); }
    void Click(int pad) {
        // The click goes straight to the screen and not through the window manager. The cut to
        // whole pixels still lands next to the middle of the pad.
        const TVec2 centre = simon_->GetPads()[static_cast<std::size_t>(pad)]->GetCentre();
        simon_->OnMouseDown(TPoint(static_cast<int>(centre.x), static_cast<int>(centre.y)));
    }
    // The limit is virtual time, long enough for the intro and the playback of a whole sequence.
    bool WaitForInput() {
        return RunUntil([this] { return Phase() == SimonState::Input; }, 60000) >= 0;
    }
    // Repeats the sequence of this round; returns once the next one begins.
    void PlayRound() {
        // A failed ASSERT leaves only this helper, not the test that called it, so a caller that
        // must stop has to ask HasFatalFailure.
        ASSERT_TRUE(WaitForInput());
        for (int pad : Sequence()) Click(pad);
        ASSERT_GE(RunUntil([this] { return Phase() == SimonState::RoundPause; }, 5000), 0);
        // The next pad is added by the time the round pause ends, so the caller finds the longer
        // sequence.
        ASSERT_GE(RunUntil([this] { return Phase() != SimonState::RoundPause; }, 5000), 0);
    }
    // A child that does not exist counts as not shown, just like a hidden one.
    bool ChildShown(const char* name) const {
        const TWindow* child = simon_->GetChildWindow(name, -1);
        return child && child->IsVisible();
    }

    Simon* simon_ = nullptr;

private:
    std::vector<std::filesystem::path> savedRoots_;
    std::filesystem::path home_;
};
}  // namespace

TEST_F(SimonPlayTest, EachAppearanceIsWonAtItsMilestone) {
    const struct {
        int occurrence, rounds, award;
    } cases[] = {{1, 5, 1}, {2, 7, 1}, {3, 9, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "appearance " << c.occurrence);
        ASSERT_TRUE(Open(c.occurrence));
        EXPECT_EQ(simon_->GetMilestone(), c.rounds);
        EXPECT_TRUE(ChildShown("pause") && ChildShown("skip") && ChildShown("simonhint"));
        EXPECT_FALSE(ChildShown("statistics_ok"));
        ScoreManager* score = ScoreManager::Instance();
        // Hints from earlier appearances stay in the bank, so each win is measured against the
        // count before it: 1, 1 and then 2 more.
        const int bank = score->GetHintCount();
        for (int round = 1; round <= c.rounds; ++round) {
            EXPECT_EQ(simon_->GetSequence().GetLength(), round);
            PlayRound();
            // The last round ends in the win, so the counter is compared only for the rounds
            // before it.
            if (round < c.rounds) {
                EXPECT_EQ(simon_->GetRoundsText(), std::to_string(round));
            }
            ASSERT_FALSE(HasFatalFailure());
        }
        const SimonStatsPanel& card = simon_->GetResults();
        EXPECT_TRUE(card.IsRunning());
        EXPECT_EQ(card.roundsCompleted, c.rounds);
        EXPECT_EQ(card.hintsEarned, c.award);
        EXPECT_EQ(score->GetHintCount(), bank + c.award);
        EXPECT_FALSE(simon_->IsWindowActive());
        // Longer than the 0.2 s the card needs to reach full size.
        Run(300);
        EXPECT_FALSE(simon_->IsRunning());
        EXPECT_TRUE(ChildShown("statistics_ok")) << "the card's button comes once it is in";
        // Winning at 5 rounds leaves a sequence of 6 pads. The phase is already Playback, but the
        // stopped screen must not light anything.
        for (const auto& pad : simon_->GetPads()) EXPECT_EQ(pad->GetState(), PadState::Idle) << "the new pad is not played";
        EXPECT_EQ(Phase(), SimonState::Playback);
        simon_->OnKeyDown(static_cast<char>(TEvent::kEscape), 0);
        EXPECT_FALSE(simon_->IsPausePopupRunning()) << "no pause over the results card";
    }
}

TEST_F(SimonPlayTest, AWrongPadStartsAgainFromOnePadAndHoldsUnderItsMessage) {
    ASSERT_TRUE(Open(1));
    const int bank = ScoreManager::Instance()->GetHintCount();
    for (int round = 1; round <= 3; ++round) PlayRound();
    ASSERT_TRUE(WaitForInput());
    ASSERT_EQ(Sequence().size(), 4u);
    // Adding 1 modulo 4 always gives another pad: 2 becomes 3, and 3 wraps to 0.
    Click((Sequence()[0] + 1) % 4);
    EXPECT_EQ(Sequence().size(), 1u);
    EXPECT_EQ(simon_->GetSequence().GetInputLength(), 0);
    EXPECT_EQ(Phase(), SimonState::IntroWait);
    EXPECT_EQ(simon_->GetRoundsText(), "0");
    EXPECT_EQ(simon_->GetResults().hintsEarned, 0);
    EXPECT_EQ(ScoreManager::Instance()->GetHintCount(), bank);
    EXPECT_TRUE(simon_->IsFailurePopupRunning());

    Run(300);
    TWindowManager* windows = TWindowManager::GetInstance();
    ASSERT_TRUE(windows->GetTopModalWindow());
    EXPECT_EQ(windows->GetTopModalWindow()->GetName(), "SimonFailureMessageDialog");
    // Far longer than the intro wait, so playback would have begun by now if the message did not
    // hold the game.
    Run(5000);
    EXPECT_EQ(Phase(), SimonState::IntroWait) << "the game waits while the message is open";

    // The script closes the message before it sends "continue", so the game is free to go on when
    // it arrives.
    RunScriptText("PopModal('SimonFailureMessageDialog') SendGameMessage('continue')");
    const int wait = RunUntil([this] { return Phase() == SimonState::Playback; }, 3000);
    // The intro wait counted the popup's first quarter second before the message opened.
    EXPECT_GE(wait, 1650);
    // With the 250 ms already counted, these bounds put the whole intro wait between 1.9 and 2.05
    // s.
    EXPECT_LE(wait, 1800);
    EXPECT_EQ(simon_->GetPads()[static_cast<std::size_t>(Sequence()[0])]->GetState(), PadState::Lit);
}

TEST_F(SimonPlayTest, ClicksCountOnlyWhileThePlayerRepeats) {
    ASSERT_TRUE(Open(1));
    const auto wrongPad = [this] { return (Sequence()[0] + 1) % 4; };
    EXPECT_EQ(Phase(), SimonState::IntroWait);
    Click(wrongPad());
    ASSERT_GE(RunUntil([this] { return Phase() == SimonState::Playback; }, 3000), 0);
    Click(wrongPad());
    Click(Sequence()[0]);
    EXPECT_EQ(simon_->GetSequence().GetInputLength(), 0);
    ASSERT_TRUE(WaitForInput());
    Click(Sequence()[0]);
    // The sequence holds one pad, so the click before this one completed it.
    Click(wrongPad());
    EXPECT_EQ(simon_->GetSequence().GetInputLength(), 1) << "a full sequence takes no more clicks";
    ASSERT_GE(RunUntil([this] { return Phase() == SimonState::RoundPause; }, 3000), 0);
    Click(wrongPad());
    EXPECT_FALSE(simon_->IsFailurePopupRunning());
    // A failure would also leave one pad, so the popup check above is what proves that none of the
    // wrong clicks counted.
    EXPECT_EQ(Sequence().size(), 1u);
}

TEST_F(SimonPlayTest, ContinueReplaysTheSequenceWithoutResettingTheIntroTimer) {
    ASSERT_TRUE(Open(1));
    PlayRound();
    PlayRound();
    ASSERT_TRUE(WaitForInput());
    const std::vector<int> sequence = Sequence();
    // One click of three leaves a half-entered round for "continue" to throw away.
    Click(sequence[0]);
    simon_->HandleMessage("continue");
    EXPECT_EQ(Phase(), SimonState::IntroWait);
    EXPECT_EQ(simon_->GetSequence().GetInputLength(), 0);
    EXPECT_EQ(simon_->GetSequence().GetStep(), 0);
    for (const auto& pad : simon_->GetPads()) EXPECT_EQ(pad->GetState(), PadState::Idle);
    // The round pause left its 1.6 s on the timer, so the wait is short.
    const int wait = RunUntil([this] { return Phase() == SimonState::Playback; }, 3000);
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, 450);
    EXPECT_EQ(Sequence(), sequence);
    EXPECT_EQ(simon_->GetPads()[static_cast<std::size_t>(sequence[0])]->GetState(), PadState::Lit);
}

TEST_F(SimonPlayTest, PauseMessagesAndEscape) {
    ASSERT_TRUE(Open(1));
    simon_->HandleMessage("simplepause");
    EXPECT_TRUE(simon_->IsPauseLatched());
    // The first "pause" only uses up the latch, which is why the Escape after it does open the
    // menu.
    simon_->HandleMessage("pause");
    EXPECT_FALSE(simon_->IsPausePopupRunning()) << "the pause after a simple pause opens nothing";
    EXPECT_FALSE(simon_->IsPauseLatched());
    simon_->OnKeyDown(static_cast<char>(TEvent::kEscape), 0);
    EXPECT_TRUE(simon_->IsPausePopupRunning());
    Run(300);
    TWindowManager* windows = TWindowManager::GetInstance();
    ASSERT_TRUE(windows->GetTopModalWindow());
    EXPECT_EQ(windows->GetTopModalWindow()->GetName(), "pausemenu");
    windows->PopModal("pausemenu");

    simon_->HandleMessage("skip");
    // Passes only if all three are hidden, since one visible child makes the whole expression
    // true.
    EXPECT_FALSE(ChildShown("pause") || ChildShown("skip") || ChildShown("simonhint"));
    EXPECT_EQ(ScreenFader::Instance()->GetState(), ScreenFader::kFadingOut);
    EXPECT_EQ(ScreenFader::Instance()->GetCommand(), "next");
}
