// The player's language: chosen per player, else the system locale's when it
// is French, else settings.xml's (empty in the fixture: English).
#include "framework/data/Prefs.h"
#include "framework/data/StringTable.h"
#include "progress/PlayerLanguage.h"
#include "progress/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Positions in the list of languages, as DefaultIndex and CurrentIndex return them.
constexpr int kEnglish = 0, kFrench = 1;

class PlayerLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locale of the machine running the tests would otherwise decide the default language.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(variable);
        prefs = PlayerPrefs::Create();
        while (prefs->GetNumUsers() > 0) prefs->GetStore().DeleteUser(0);
        // With the users deleted none may stay selected, so each test starts without a current
        // player.
        prefs->SetCurrentUser(-1);
    }
    void TearDown() override {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(variable);
        PlayerPrefs::Destroy();
    }
    PlayerPrefs* prefs = nullptr;
};
}  // namespace

TEST_F(PlayerLanguageTest, ThePlayersDefaultFollowsTheLocaleThenTheSettings) {
    // The variables are asked in the order LC_ALL, LC_MESSAGES, LANG, and the first that is set
    // decides alone: C.UTF-8 in LC_ALL gives English even though LANG is French. Only the language
    // part counts, so fr_CA and a bare fr both mean French.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        int language;
    } cases[] = {
        {nullptr, nullptr, nullptr, kEnglish},       {"fr_FR.UTF-8", nullptr, nullptr, kFrench},
        {nullptr, "fr_CA.UTF-8", "en_GB", kFrench},  {nullptr, nullptr, "fr", kFrench},
        {"C.UTF-8", nullptr, "fr_FR.UTF-8", kEnglish}, {nullptr, nullptr, "en_US.UTF-8", kEnglish},
        {"", "", "fr_BE", kFrench},
    };
    for (const auto& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        const char* variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        // Each case sets or removes all three variables, so nothing is left over from the case
        // before.
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(variables[i], values[i], 1);
            else
                ::unsetenv(variables[i]);
        }
        EXPECT_EQ(player_language::DefaultIndex(), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(PlayerLanguageTest, EachPlayerKeepsTheirChoice) {
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    prefs->CreateNewUser("Ada");
    EXPECT_EQ(player_language::CurrentIndex(), kFrench) << "a new player starts in the locale's language";
    player_language::StoreCurrentIndex(kEnglish);
    // Creating a player also makes them current. Ada's stored English must not carry over, so
    // Basile starts from the locale again.
    prefs->CreateNewUser("Basile");
    EXPECT_EQ(player_language::CurrentIndex(), kFrench);
    EXPECT_EQ(TStringTable::GetInstance()->GetLanguage(), "French") << "making a player current applies theirs";
    // User 0 is Ada, the first one created; her choice returns with her.
    prefs->SetCurrentUser(0);
    EXPECT_EQ(player_language::CurrentIndex(), kEnglish);
    EXPECT_EQ(TStringTable::GetInstance()->GetLanguage(), "");
    // 7 is no known language, so the English stored earlier must remain.
    player_language::StoreCurrentIndex(7);
    EXPECT_EQ(player_language::CurrentIndex(), kEnglish) << "an unknown language is not stored";
}
