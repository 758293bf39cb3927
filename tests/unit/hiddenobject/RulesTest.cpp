// The scene's rules that carry numbers: quick finds, missed clicks, the
// time-save share, the timeless penalty and the roll-backs of a lost or
// restarted scene.
#include "hiddenobject/MisclickTracker.h"
#include "hiddenobject/QuickFindTracker.h"
#include "hiddenobject/SceneRollback.h"
#include "hiddenobject/TimeSaveBonus.h"
#include "hiddenobject/TimelessPenalty.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Feeds the times to a fresh tracker and returns its answer to each, so the cases do not affect
// one another.
template <class Tracker>
std::vector<bool> record(const std::vector<unsigned>& times) {
    Tracker tracker;
    std::vector<bool> results;
    for (unsigned t : times) results.push_back(tracker.Record(t));
    return results;
}
}  // namespace

// The limit of 900 ms is inclusive. A bonus uses up both finds: in 0, 500, 1000 the find at 1000
// opens a new pair instead of joining the one at 500, and only 1400 completes it.
TEST(TrackerTest, TwoFindsWithin900MsEarnOneBonus) {
    const struct {
        std::vector<unsigned> finds;
        std::vector<bool> bonuses;
    } cases[] = {
        {{0, 900}, {false, true}},
        {{0, 901}, {false, false}},
        {{0, 500, 1000}, {false, true, false}},
        {{0, 500, 1000, 1400}, {false, true, false, true}},
        {{5000, 4000}, {false, false}},  // a clock that went back is no quick pair
    };
    for (const auto& c : cases) EXPECT_EQ(record<QuickFindTracker>(c.finds), c.bonuses);
}

// The span runs from the first to the third of the latest misses, 3000 ms included. In the third
// case 0 to 3001 is too long, but 1000 to 3500 is 2500 and counts. A penalty uses up its three
// misses, so the six quick ones make two penalties.
TEST(TrackerTest, ThreeMissesWithin3000MsMakeOnePenalty) {
    const struct {
        std::vector<unsigned> misses;
        std::vector<bool> penalties;
    } cases[] = {
        {{0, 1000, 3000}, {false, false, true}},
        {{0, 1000, 3001}, {false, false, false}},
        {{0, 1000, 3001, 3500}, {false, false, false, true}},
        {{0, 100, 200, 300, 400, 500}, {false, false, true, false, false, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(record<MisclickTracker>(c.misses), c.penalties);
}

// The limit itself still earns the bonus. Since the percentage is cut to a whole number first,
// times just short of 51 % pass as well. A level time of 0 has no share to compute and earns
// nothing.
TEST(TimeSaveBonusTest, TheShareOfTheTimeIsTruncatedBeforeTheLimit) {
    const struct {
        int taken, levelTime, limit;
        bool earned;
    } cases[] = {
        {61199, 120000, 50, true},   // 50.999 % counts as 50
        {61200, 120000, 50, false},  // 51 %
        {60000, 120000, 50, true},
        {0, 0, 50, false},  // a level without a time limit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EarnsTimeSaveBonus(c.taken, c.levelTime, c.limit), c.earned) << c.taken << " of " << c.levelTime;
    }
}

namespace {
// The tests fill this by position, so the order of the fields must stay in step with their brace
// lists.
struct SceneValues {
    int hintCount, hintsUsed, score, levelScore, quickBonus, penalty;
};

// Gives each value that a roll-back clears something other than its cleared state, so that one
// left untouched is noticed. The time bonus, the found flags and the clock are the same for all
// cases.
void setScene(const SceneValues& v) {
    GameProgress* progress = GameProgress::Instance();
    progress->SetHintCount(v.hintCount);
    progress->SetHintsUsed(v.hintsUsed);
    progress->SetScore(v.score);
    progress->SetLevelScore(v.levelScore);
    progress->SetQuickBonus(v.quickBonus);
    progress->SetPenalty(v.penalty);
    progress->SetTimeBonus(500);
    const int indices[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const bool found[10] = {true, true, false, false, false, false, false, false, false, true};
    progress->SetSceneObjects(indices, found);
    ScoreManager::Instance()->SetLevelClock(45000);
}

// What both roll-backs have in common. Of the scene objects only the found flags are checked, not
// the indices, and the penalty is left to the restart test.
void expectSceneCleared() {
    GameProgress* progress = GameProgress::Instance();
    EXPECT_EQ(progress->GetHintsUsed(), 0);
    EXPECT_EQ(progress->GetLevelScore(), 0);
    EXPECT_EQ(progress->GetQuickBonus(), 0);
    EXPECT_EQ(progress->GetTimeBonus(), 0);
    EXPECT_EQ(ScoreManager::Instance()->GetLevelClock(), 0);
    int indices[10];
    bool found[10];
    progress->GetSceneObjects(indices, found);
    for (bool f : found) EXPECT_FALSE(f);
}
}  // namespace

// The hint used returns to the stock, 2 + 1 = 3, and the score loses the level score and the quick
// bonus: 500 - 120 - 50 = 330. The time bonus of 500 is cleared but not subtracted.
TEST(RollbackTest, ATimeOutGivesBackHintsAndTakesBackTheScenesPoints) {
    setScene({2, 1, 500, 120, 50, 0});
    RollBackLostLevel();
    ScoreManager* score = ScoreManager::Instance();
    EXPECT_EQ(score->GetHintCount(), 3);
    EXPECT_EQ(score->GetScore(), 330);
    EXPECT_EQ(score->GetScoreSnapshot(), 330);
    expectSceneCleared();
}

// The penalty is added back before the scene's points are taken off, and a negative result becomes
// 0. The snapshot has to follow the score, or the two would disagree after the restart.
TEST(RollbackTest, ARestartReturnsThePenaltyAndNeverGoesBelowZero) {
    const struct {
        SceneValues scene;
        int score;
    } cases[] = {
        {{2, 1, 500, 120, 100, 10}, 290},  // 500 + 10 - 100 - 120
        {{0, 2, 100, 120, 50, 0}, 0},      // would be -70
    };
    for (const auto& c : cases) {
        setScene(c.scene);
        RollBackRestartedLevel();
        ScoreManager* score = ScoreManager::Instance();
        EXPECT_EQ(score->GetScore(), c.score);
        EXPECT_EQ(score->GetScoreSnapshot(), c.score);
        EXPECT_EQ(score->GetHintCount(), c.scene.hintCount + c.scene.hintsUsed);
        EXPECT_EQ(GameProgress::Instance()->GetPenalty(), 0);
        expectSceneCleared();
    }
}

// The penalty is all or nothing: a score of 4 stays 4 and is not reduced to 0, while exactly 5 can
// be taken.
TEST(TimelessPenaltyTest, FivePointsWhenTheScoreHasThem) {
    const struct {
        int score;
        bool taken;
        int after;
    } cases[] = {{7, true, 2}, {5, true, 0}, {4, false, 4}, {0, false, 0}};
    for (const auto& c : cases) {
        ScoreManager::Instance()->SetScore(c.score);
        // Starting from 10 shows that the five points are added to the penalty so far, giving 15,
        // and do not replace it.
        GameProgress::Instance()->SetPenalty(10);
        EXPECT_EQ(TakeTimelessPenalty(), c.taken) << c.score;
        EXPECT_EQ(ScoreManager::Instance()->GetScore(), c.after);
        EXPECT_EQ(GameProgress::Instance()->GetPenalty(), c.taken ? 15 : 10);
        if (c.taken) {
            EXPECT_EQ(ScoreManager::Instance()->GetScoreSnapshot(), c.after);
        }
    }
}
