/*
 * Runs players through creation, renaming, deletion and switching, and checks what follows in the
 * stored settings, the saved games and the high scores. A player is an index; the same index picks
 * the slot that a TPrefs value is read from or written to. GameProgress, ScoreManager and
 * HighScoreTable are reached through process-wide instances, so state can pass from one test to
 * the next: SetUp empties the player store and leaves timeless mode, and the tests that set a flow
 * position or toggle the mode mostly put it back themselves.
 */
#include "framework/data/Prefs.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/HighScoreTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Each test starts from an empty player store.
class PlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefs = PlayerPrefs::Create();
        while (prefs->GetNumUsers() > 0) prefs->GetStore().DeleteUser(0);
        // The stored choice and the live one are both cleared. The last argument is the slot, and
        // -1 stands for the one that belongs to no player.
        prefs->GetStore().SetInt("curuser", -1, -1);
        prefs->SetCurrentUser(-1);
        // The mode can only be flipped, so it is checked first. A failed ASSERT leaves a test
        // early and may skip its closing toggle; this stops the mode reaching the next test.
        if (GameProgress::Instance()->IsTimeless()) GameProgress::Instance()->ToggleTimeless();
    }
    void TearDown() override { PlayerPrefs::Destroy(); }

    // Names come in index order, so comparing the whole list also shows that the indices closed up
    // after a deletion.
    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (int i = 0; i < prefs->GetNumUsers(); ++i) all.push_back(prefs->GetUserName(i).std());
        return all;
    }
    PlayerPrefs* prefs = nullptr;
};
}  // namespace

TEST_F(PlayersTest, NoPlayersAtFirst) {
    EXPECT_EQ(prefs->GetCurrentUser(), -1);
    EXPECT_EQ(prefs->GetCurrentUserName(), "");
    EXPECT_EQ(GameProgress::Instance()->GetPlayer(), -1);
    prefs->SetCurrentUser(0);  // no such player: nothing changes
    EXPECT_EQ(prefs->GetCurrentUser(), -1);
}

TEST_F(PlayersTest, NewPlayerInheritsSoundSettingsWithoutTrailingSpaces) {
    prefs->CreateNewUser("Ann");
    // Both values go into slot 0, Ann's, while she is current. Creating Bob must carry them to
    // slot 1.
    prefs->GetStore().SetInt("soundlevel", 300, 0);
    prefs->GetStore().SetInt("soundoff", 1, 0);
    prefs->CreateNewUser("Bob  ");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(prefs->GetCurrentUser(), 1);
    // The defaults passed here are 0, which differs from both expected values, so a setting that
    // was not carried over cannot pass.
    EXPECT_EQ(prefs->GetStore().GetInt("soundlevel", 0, 1), 300);
    EXPECT_EQ(prefs->GetStore().GetInt("soundoff", 0, 1), 1);
    EXPECT_EQ(GameProgress::Instance()->GetPlayer(), 1);
}

TEST_F(PlayersTest, DeletingMakesANeighbourCurrent) {
    // Index 1 is expected three times for two reasons: removing 0 or 1 moves "c" down from 2 to 1,
    // while removing 2, the current player, hands over to "b" at 1.
    struct Case {
        int remove;
        std::vector<std::string> left;
        int current;
    };
    // "c", the last made, is current; deleting another player leaves it current.
    const Case cases[] = {{1, {"a", "c"}, 1}, {2, {"a", "b"}, 1}, {0, {"b", "c"}, 1}};
    for (const auto& c : cases) {
        // The cases share one fixture object, so the store is emptied again; players left from the
        // previous case would shift every index.
        SetUp();
        for (const char* n : {"a", "b", "c"}) prefs->CreateNewUser(n);
        prefs->DeleteUser(c.remove);
        EXPECT_EQ(names(), c.left) << "removing " << c.remove;
        EXPECT_EQ(prefs->GetCurrentUser(), c.current) << "removing " << c.remove;
    }
    SetUp();
    prefs->CreateNewUser("only");
    // With no neighbour left, the current index falls back to -1.
    prefs->DeleteUser(0);
    EXPECT_EQ(prefs->GetCurrentUser(), -1);
}

TEST_F(PlayersTest, RenamingAnotherPlayerLeavesTheCurrentOne) {
    for (const char* n : {"Ann", "Bob"}) prefs->CreateNewUser(n);
    // High scores are found by name rather than by index, so the rename has to reach the table
    // even though Ann is not current.
    HighScoreTable::Instance().Submit("Ann", 40);
    prefs->ChangeUserName(0, "Anna");
    EXPECT_EQ(names(), (std::vector<std::string>{"Anna", "Bob"}));
    EXPECT_EQ(prefs->GetCurrentUser(), 1);
    EXPECT_TRUE(HighScoreTable::Instance().ContainsName("anna"));
    // Index 5 is past the end of a list of two, and the rename must be ignored.
    prefs->ChangeUserName(5, "Nobody");
    EXPECT_EQ(prefs->GetNumUsers(), 2) << "no player is made by a rename";
}

// A record read or started in one player's and mode's slot is never saved
// into another; that slot keeps its own game.
TEST_F(PlayersTest, ARecordIsSavedOnlyIntoItsOwnSlot) {
    GameProgress* p = GameProgress::Instance();
    TPrefs& store = prefs->GetStore();
    // 88 bytes is the size of an encoded SavableGameData.
    unsigned char record[88];
    prefs->CreateNewUser("Ann");
    p->SetFlowIndex(4);
    p->Save();
    // Ann's record has to exist first, or its absence from the other slots would prove nothing.
    ASSERT_EQ(store.GetBinary("SavableGameData", record, 88, 0), TPrefs::kRecordRead);

    prefs->CreateNewUser("Bob");
    // Nothing has been loaded or started for Bob yet, so this Save must leave slot 1 without a
    // record.
    p->Save();
    EXPECT_NE(store.GetBinary("SavableGameData", record, 88, 1), TPrefs::kRecordRead) << "Ann's game in Bob's slot";
    EXPECT_TRUE(p->IsNewUser());
    prefs->SetCurrentUser(0);
    // The same rule holds between modes of one player: the toggle changes the key that Save would
    // write to.
    p->ToggleTimeless();
    p->Save();
    EXPECT_NE(store.GetBinary("SavableGameData_timeless", record, 88, 0), TPrefs::kRecordRead)
        << "the timed game in the timeless slot";
    p->ToggleTimeless();
    // Overwriting the position first means that the 4 below can only come from the stored record.
    p->SetFlowIndex(-1);
    ASSERT_TRUE(p->Load());
    EXPECT_EQ(p->GetFlowIndex(), 4);
    p->SetFlowIndex(-1);
}

TEST_F(PlayersTest, NamesInUseCompareWithoutLetterCase) {
    prefs->CreateNewUser("Ann");
    prefs->CreateNewUser("Bob");
    HighScoreTable::Instance().Submit("Zoe", 10);
    // The second argument is the player being renamed, who is left out of the comparison; the
    // third adds the high score names to the search.
    EXPECT_FALSE(prefs->IsNameInUse("ANN", 0, false));  // renaming Ann to herself
    EXPECT_TRUE(prefs->IsNameInUse("ann", 1, false));   // Bob taking Ann's name
    EXPECT_TRUE(prefs->IsNameInUse("ZOE", 0, true));    // only the high scores carry it
    EXPECT_FALSE(prefs->IsNameInUse("Cat", 0, true));
}

TEST_F(PlayersTest, NameChecks) {
    // A leading space or an empty name is invalid, but a trailing space is not, as CreateNewUser
    // strips it.
    const std::pair<const char*, bool> cases[] = {{"", true}, {" Ann", true}, {"Ann ", false}, {"Ann", false}};
    for (const auto& [name, invalid] : cases) EXPECT_EQ(prefs->IsNameInvalid(name), invalid) << name;
    EXPECT_EQ(prefs->GetLowerCase("MiXed  "), "mixed");
}

TEST_F(PlayersTest, ExitRemovesEveryInvalidName) {
    // The empty name and " b" sit side by side at 1 and 2. A loop that moved on after deleting
    // index 1 would step over " b", which has just slid into its place.
    for (const char* n : {"a", "", " b", "c", ""}) prefs->CreateNewUser(n);
    prefs->RemoveInvalidPlayers();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(PlayersTest, RenameCarriesTheHighScoreEntry) {
    prefs->CreateNewUser("Dan");
    HighScoreTable::Instance().Submit("Dan", 77);
    prefs->ChangeCurrentUserName("Daniel");
    EXPECT_EQ(prefs->GetCurrentUserName(), "Daniel");
    EXPECT_TRUE(HighScoreTable::Instance().ContainsName("daniel"));
    EXPECT_FALSE(HighScoreTable::Instance().ContainsName("dan"));
}

TEST_F(PlayersTest, FlagsAndModes) {
    prefs->CreateNewUser("Eve");
    // Asking for the flag also uses it up, so only the first call returns true.
    EXPECT_TRUE(prefs->TakeFirstTimeFlag("simon_tutorials"));
    EXPECT_FALSE(prefs->TakeFirstTimeFlag("simon_tutorials"));
    // Mode 1 is accepted; 2 and -1 are refused and leave it standing.
    for (int mode : {1, 2, -1}) prefs->SetCurrentGameMode(mode);
    EXPECT_EQ(prefs->GetCurrentGameMode(), 1);
    prefs->ToggleSoundMute();
    prefs->ToggleSoundMute();
    // The default of -1 shows that the 0 was really written and is not just a missing key.
    EXPECT_EQ(prefs->GetStore().GetInt("soundoff", -1, 0), 0);
    prefs->SetGame("simon");
    EXPECT_EQ(prefs->GetGame(), "simon");
    prefs->ToggleSaveInfo();
    EXPECT_EQ(prefs->GetGame(), "");
}

TEST_F(PlayersTest, SavedGameKeysFollowTheMode) {
    prefs->CreateNewUser("Fay");
    GameProgress* p = GameProgress::Instance();
    p->ToggleTimeless();
    p->SetFlowIndex(3);
    EXPECT_TRUE(p->IsNewUser());
    p->Save();
    TPrefs& store = prefs->GetStore();
    unsigned char record[88];
    EXPECT_EQ(store.GetBinary("SavableGameData_timeless", record, 88, 0), TPrefs::kRecordRead);
    EXPECT_NE(store.GetBinary("SavableGameData", record, 88, 0), TPrefs::kRecordRead);
    // Both keys are read with a default of 1, so a mode that was never saved counts as new. Saving
    // in timeless mode clears only the timeless key.
    EXPECT_EQ(store.GetInt("newUser_timeless", 1, 0), 0);
    EXPECT_EQ(store.GetInt("newUser", 1, 0), 1);
    EXPECT_EQ(store.GetInt("timelessmode", 0, 0), 1);
    EXPECT_FALSE(p->IsNewUser());
    p->ToggleTimeless();
    EXPECT_TRUE(p->IsNewUser());  // still new in timed mode

    // The position is wiped before going back to timeless mode, so the 3 below must come from
    // Load.
    p->SetFlowIndex(-1);
    p->ToggleTimeless();
    ASSERT_TRUE(p->Load());
    EXPECT_TRUE(p->WasLoaded());
    EXPECT_EQ(p->GetFlowIndex(), 3);
    // WasLoaded holds only from a Load to the next Save.
    p->Save();
    EXPECT_FALSE(p->WasLoaded());
    p->ToggleTimeless();
}

TEST_F(PlayersTest, SavedHintCountIsCapped) {
    prefs->CreateNewUser("Gil");
    GameProgress* p = GameProgress::Instance();
    p->SetHintCount(5000);
    EXPECT_EQ(p->GetHintCount(), 999);
    p->SetFlowIndex(0);
    ScoreManager::Instance()->SetHintCount(998);
    // 998 + 500 = 1498 is over the cap, so the bank holds 999 when Save runs.
    ScoreManager::Instance()->SetHintCount(ScoreManager::Instance()->GetHintCount() + 500);
    p->Save();
    // Clearing the count makes Load the only source of the 999 checked below.
    p->SetHintCount(0);
    ASSERT_TRUE(p->Load());
    EXPECT_EQ(p->GetHintCount(), 999);
}
