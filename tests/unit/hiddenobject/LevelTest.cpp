// The level model on the fixture "Levels/Study": twelve candidates key_00 ..
// key_11 (points 10 .. 21) on a row at x 60 + 60 i, y 100, 40 x 20 each;
// scenery "Curtain" (index 12) over key_00, "key_lower" (13) that is not a
// candidate, and "Cloth" (14) over the right half of key_11.
#include "hiddenobject/HiddenObjectLevel.h"
#include "hiddenobject/ObjectChoice.h"
#include "framework/data/StringTable.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
const char* const kStudy = "Levels/Study/Level.xml";

// Keeps the player data and the progress singletons in a known state, since both outlive a single
// test. A test that needs a resumed scene calls resumeWith after SetUp and before LoadLevelFile,
// because the level decides while loading whether it is resumed.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance and its user are made once per process; later tests find them and go on
        // with the same ones.
        if (!PlayerPrefs::Instance()) {
            PlayerPrefs::Create();
            PlayerPrefs::Instance()->CreateNewUser("Tester");
        }
        // Supplies the "Object 00" style names that the listed candidates are translated to, so it
        // has to be merged before a level is loaded.
        TStringTable::GetInstance()->MergeStringTable("Levels/Study/objectNameList.xml");
        GameProgress* progress = GameProgress::Instance();
        // A level score left by an earlier test would spoil the resume test, which expects the
        // score to be raised from 0 to the found objects' points.
        progress->SetFlowIndex(0);
        progress->SetLevelScore(0);
        progress->Save();  // not resuming: the loaded mark is cleared
    }

    // A saved game holding this choice is being resumed.
    static void resumeWith(const std::vector<int>& indices, const std::vector<bool>& found) {
        // Both vectors need at least ten entries, as they are indexed without a check. Slot i of
        // the flags belongs to slot i of the indices, not to object i.
        int i10[10];
        bool f10[10];
        for (int i = 0; i < 10; ++i) {
            i10[i] = indices[static_cast<std::size_t>(i)];
            f10[i] = found[static_cast<std::size_t>(i)];
        }
        GameProgress* progress = GameProgress::Instance();
        // Save followed by Load is what makes the progress count as loaded. A failing ASSERT
        // leaves only this helper, so the calling test would still run on.
        progress->SetSceneObjects(i10, f10);
        progress->Save();
        ASSERT_TRUE(progress->Load());
    }

    // Copies the ten chosen object indices in slot order, so that they can be compared as a whole.
    static std::vector<int> chosen(const HiddenObjectLevel& level) {
        return std::vector<int>(level.GetChosen(), level.GetChosen() + 10);
    }

    // Loads one picture per call until none is left. The tests that expect a click to hit, or that
    // measure a hint, do this first.
    static void loadPictures(HiddenObjectLevel& level) {
        while (level.LoadNextObjectImage()) {
        }
    }

    static const std::vector<bool> kNoneFound;
};

const std::vector<bool> LevelTest::kNoneFound(10, false);

// Rebuilds the fixture's candidate flags by hand: 15 objects, of which 0 to 11 may be chosen and
// 12 to 14 are scenery. The indices must hold ten entries, since only a bare pointer is passed on.
bool fitsStudy(const std::vector<int>& indices) {
    std::vector<bool> candidates(15, false);
    for (int k = 0; k < 12; ++k) candidates[static_cast<std::size_t>(k)] = true;
    return ChoiceFitsLevel(indices.data(), candidates);
}
}  // namespace

// Each number is taken modulo the positions still in the pool, and the position drawn is removed.
// With 11 throughout: 11 % 12 picks 11, 11 % 11 picks 0, then 11 % 10 is 1, which in the pool 1 ..
// 10 is position 2. The case 4000000000 does not fit a signed int, so the numbers have to stay
// unsigned: modulo 12 it gives 4.
TEST(ObjectChoiceTest, TenDifferentPositionsFromTheShrinkingPool) {
    const struct {
        std::vector<unsigned> numbers;
        std::vector<int> drawn;
    } cases[] = {
        {{0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{11}, {11, 0, 2, 4, 6, 8, 10, 3, 9, 7}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{4000000000u}, {4, 8, 0, 6, 1, 7, 10, 2, 3, 9}},
    };
    for (const auto& c : cases) {
        std::size_t next = 0;
        // The list wraps around, so a case with a single number feeds that same number to all ten
        // draws.
        const auto drawn = DrawListedPositions(12, [&] { return c.numbers[next++ % c.numbers.size()]; });
        EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.end()), c.drawn);
    }
}

// A choice fits when its ten indices are within the object list, differ from each other and all
// name candidates. Their order is free, as the descending case shows.
TEST(ObjectChoiceTest, ASavedChoiceMustBeTenDifferentCandidates) {
    const struct {
        std::vector<int> indices;
        bool fits;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, true},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 15}, false},  // past the last object
        {{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, false},   // twice the same
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 12}, false},  // scenery
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 13}, false},  // "true" is not "True"
    };
    for (const auto& c : cases) EXPECT_EQ(fitsStudy(c.indices), c.fits);
}

TEST_F(LevelTest, AFreshSceneListsTenDifferentCandidatesAndSavesThem) {
    HiddenObjectLevel level;
    EXPECT_EQ(level.LoadLevelFile(kStudy), 15);
    ASSERT_TRUE(level.IsPlayable());
    EXPECT_FALSE(level.IsResumed());
    const std::vector<int> picked = chosen(level);
    EXPECT_TRUE(fitsStudy(picked));
    // The listed mark must agree with the choice in both directions: set on the ten picked objects
    // and clear on the other five.
    for (std::size_t k = 0; k < level.GetObjects().size(); ++k) {
        const bool isChosen = std::find(picked.begin(), picked.end(), static_cast<int>(k)) != picked.end();
        EXPECT_EQ(level.GetObjects()[k].IsListed(), isChosen) << k;
    }
    // The choice is already in the progress after LoadLevelFile, before RestoreChosenObjects has
    // run.
    int saved[10];
    bool found[10];
    GameProgress::Instance()->GetSceneObjects(saved, found);
    EXPECT_EQ(std::vector<int>(saved, saved + 10), picked);

    level.RestoreChosenObjects();
    const std::vector<str> names = level.GetListedNames();
    ASSERT_EQ(names.size(), 10u);
    // Names come in slot order, not in object order: slot i shows the number of the object picked
    // for it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(names[static_cast<std::size_t>(i)], str::format("Object %02d", picked[static_cast<std::size_t>(i)]));
    EXPECT_EQ(level.GetObjects()[13].GetName(), "key_lower") << "only candidates are translated";
    EXPECT_EQ(level.GetLevelTime(), 120000);
}

TEST_F(LevelTest, AResumedSceneListsTheSavedObjectsWithTheFoundOnesGone) {
    const std::vector<int> saved = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    // The flags go by slot: slot 0 holds object 11 and slot 3 holds object 8, so those two are
    // gone, while object 10 in slot 1 stays.
    resumeWith(saved, {true, false, false, true, false, false, false, false, false, false});
    HiddenObjectLevel level;
    level.LoadLevelFile(kStudy);
    EXPECT_TRUE(level.IsResumed());
    level.RestoreChosenObjects();
    EXPECT_EQ(chosen(level), saved);
    EXPECT_TRUE(level.GetObjects()[11].IsGone());
    EXPECT_TRUE(level.GetObjects()[8].IsGone());
    EXPECT_FALSE(level.GetObjects()[10].IsGone());
    EXPECT_EQ(level.GetListedNames().size(), 10u) << "the list filters the found names itself";
    // Object i is worth 10 + i points, so objects 11 and 8 give 21 and 18. SetUp left the level
    // score at 0, and the restore lifts it to 39.
    EXPECT_EQ(GameProgress::Instance()->GetLevelScore(), 21 + 18) << "raised to the points of the found objects";

    loadPictures(level);
    int points = 0;
    // key_11 is centred at x 720 and reaches from 700 to 740. At 705 the cloth does not cover it,
    // so the click fails only because the object is gone.
    EXPECT_FALSE(level.TryFindObjectAt(TPoint(705, 100), points)) << "a found object cannot be clicked again";
}

// The four choices break one rule each: an index past the end, a duplicate, a piece of scenery and
// a negative index.
TEST_F(LevelTest, ASavedChoiceThatDoesNotFitTheLevelIsDrawnAfresh) {
    const std::vector<std::vector<int>> broken = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 40},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 8},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 12},
        {-5, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    };
    for (const auto& indices : broken) {
        // All ten are saved as found, so a flag that survived the new draw would show up below.
        resumeWith(indices, std::vector<bool>(10, true));
        HiddenObjectLevel level;
        level.LoadLevelFile(kStudy);
        level.RestoreChosenObjects();
        EXPECT_FALSE(level.IsResumed());
        EXPECT_TRUE(fitsStudy(chosen(level)));
        EXPECT_EQ(level.GetListedNames().size(), 10u);
        for (bool f : std::vector<bool>(level.GetFoundFlags(), level.GetFoundFlags() + 10)) EXPECT_FALSE(f);
    }
}

// After a refusal the other calls must still work on the empty level. PickHintTarget and
// SaveChosenObjects have no result to check; they just have to return.
TEST_F(LevelTest, ALevelWithFewerThanTenCandidatesIsRefused) {
    for (const char* file : {"Levels/Sparse/Level.xml", "Levels/Missing/Level.xml"}) {
        HiddenObjectLevel level;
        EXPECT_EQ(level.LoadLevelFile(file), 0) << file;
        EXPECT_FALSE(level.IsPlayable());
        level.RestoreChosenObjects();
        EXPECT_TRUE(level.GetListedNames().empty());
        EXPECT_FALSE(level.LoadNextObjectImage());
        // 3000 ms is longer than the wait before a win, so a refused level does not count as
        // complete with nothing left to find.
        EXPECT_FALSE(level.Tick(3000));
        int points = 0;
        EXPECT_FALSE(level.TryFindObjectAt(TPoint(50, 200), points));
        level.PickHintTarget();
        level.SaveChosenObjects();
    }
}

TEST_F(LevelTest, TheTopmostObjectTakesTheClickEvenWhenItIsScenery) {
    // key_11 and key_00 are both put on the list, so the refused clicks on them come from what
    // lies on top and not from a missing listing.
    resumeWith({11, 0, 1, 2, 3, 4, 5, 6, 7, 8}, kNoneFound);
    HiddenObjectLevel level;
    level.LoadLevelFile(kStudy);
    level.RestoreChosenObjects();
    loadPictures(level);
    int points = 0;
    EXPECT_FALSE(level.TryFindObjectAt(TPoint(60, 100), points)) << "the curtain covers key_00";
    EXPECT_FALSE(level.TryFindObjectAt(TPoint(735, 100), points)) << "the cloth covers key_11's right half";
    EXPECT_FALSE(level.TryFindObjectAt(TPoint(60, 300), points)) << "key_lower is scenery";
    EXPECT_TRUE(level.TryFindObjectAt(TPoint(705, 100), points));
    // 10 + 11 points for key_11.
    EXPECT_EQ(points, 21);
    EXPECT_EQ(level.GetLastFoundName(), "Object 11");
    EXPECT_EQ(level.GetListedNames().size(), 9u);
    EXPECT_TRUE(level.GetObjects()[11].IsAnimating());
    int saved[10];
    bool found[10];
    GameProgress::Instance()->GetSceneObjects(saved, found);
    // key_11 sits in slot 0 of the resumed choice, hence flag 0.
    EXPECT_TRUE(found[0]) << "a find is saved at once";
}

TEST_F(LevelTest, TheWinStartsOnceMoreThanTwoSecondsAfterTheTenthFind) {
    // Nine are found already, so the click on key_11 is the tenth find and starts the wait.
    resumeWith({11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, {false, true, true, true, true, true, true, true, true, true});
    HiddenObjectLevel level;
    level.LoadLevelFile(kStudy);
    level.RestoreChosenObjects();
    loadPictures(level);
    int points = 0;
    ASSERT_TRUE(level.TryFindObjectAt(TPoint(705, 100), points));
    std::vector<bool> starts;
    // The sums are 1000, 2000, 2001, 2002 and 2502 ms. Exactly 2000 is not enough, 2001 starts the
    // win, and later ticks do not start it again.
    for (int ms : {1000, 1000, 1, 1, 500}) starts.push_back(level.Tick(ms));
    EXPECT_EQ(starts, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(level.IsComplete());
    EXPECT_TRUE(level.IsFoundAnimationFinished());
    EXPECT_FALSE(level.IsFoundAnimationRunning());
}

TEST_F(LevelTest, AHintPointsAtAnUnfoundObjectAndMeasuresIt) {
    // Just the last slot, object 2, is unfound, which leaves the hint a single target however it
    // picks.
    resumeWith({11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, {true, true, true, true, true, true, true, true, true, false});
    HiddenObjectLevel level;
    level.LoadLevelFile(kStudy);
    level.RestoreChosenObjects();
    loadPictures(level);
    level.PickHintTarget();
    EXPECT_EQ(level.GetHintPosition(), TVec3(180, 100, 0)) << "key_02, the only one left";
    // Half of the picture's width of 40.
    EXPECT_EQ(level.GetHintRadius(), 20);
    EXPECT_TRUE(level.GetObjects()[2].IsGlowing());
}
