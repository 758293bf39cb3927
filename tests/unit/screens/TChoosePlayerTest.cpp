/*
 * Checks which of the ten player slots the choice window takes as selected and what it passes to
 * the script function UpdatePlayerChoices. Each test starts with an empty player store in a
 * scratch home folder and a window whose slot buttons are built by hand. Tests create players
 * first, then switch slots on or call SetPlayerChoices, and read the outcome from the window or
 * from the script's globals. The store and the window manager are shared instances, so TearDown
 * destroys both before the next test.
 */
#include "screens/TChoosePlayer.h"

#include "framework/core/DataPaths.h"
#include "framework/data/Prefs.h"
#include "framework/script/Script.h"
#include "framework/window/Button.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"
#include "progress/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {
// A player store of its own in a scratch folder, and the choice window with
// its ten slots.
class ChoosePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        home_ = std::filesystem::temp_directory_path() / ("umbravale-choose-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        DataPaths::SetHome(home_);
        prefs_ = PlayerPrefs::Create();
        choice_ = static_cast<TChoosePlayer*>(TChoosePlayer::Create());
        for (int i = 0; i < TChoosePlayer::kSlots; ++i) choice_->AdoptChild(Slot(i));
    }
    void TearDown() override {
        delete choice_;
        PlayerPrefs::Destroy();
        TWindowManager::DestroyInstance();
        std::filesystem::remove_all(home_);
    }
    static TButton* Slot(int i) {
        auto* button = static_cast<TButton*>(TButton::Create());
        button->SetName(str::format("button%d", i));
        button->SetKind(TButton::kRadio);
        return button;
    }
    // The cast is unchecked, so ask only for slots that still hold a TButton.
    TButton* Button(int i) { return static_cast<TButton*>(choice_->GetChildWindow(str::format("button%d", i))); }
    TScript& Script() { return *TWindowManager::GetInstance()->GetScript(); }

    std::filesystem::path home_;
    PlayerPrefs* prefs_ = nullptr;
    TChoosePlayer* choice_ = nullptr;
};
}  // namespace

TEST_F(ChoosePlayer, SelectedSlotIsTheFirstButtonOnElseZero) {
    for (const char* name : {"Ann", "Bob", "Cat"}) prefs_->CreateNewUser(name);
    EXPECT_EQ(choice_->GetCurrentSelectedUser(), 0);
    EXPECT_EQ(choice_->GetSelectedPlayerName(), "Ann");

    Button(2)->SetOn(true);
    EXPECT_EQ(choice_->GetCurrentSelectedUser(), 2);
    EXPECT_EQ(choice_->GetSelectedPlayerName(), "Cat");

    // Two slots on at once (not radio buttons of one group): the first counts.
    Button(7)->SetKind(TButton::kToggle);
    // As a toggle, slot 7 can be on without switching slot 2 off. With both on the answer is 2; it
    // becomes 7 only once 2 is off.
    Button(7)->SetOn(true);
    EXPECT_EQ(choice_->GetCurrentSelectedUser(), 2);
    Button(2)->SetOn(false);
    EXPECT_EQ(choice_->GetCurrentSelectedUser(), 7);
    EXPECT_EQ(choice_->GetSelectedPlayerName(), "");  // a slot without a player

    // A window of another kind under a slot's name is passed over.
    Button(7)->SetOn(false);
    auto* text = static_cast<TText*>(TText::Create());
    text->SetName("button1");
    TWindow* slot = choice_->GetChildWindow("button1");
    // OrphanChild gives the slot back to the caller, so it is deleted here by hand.
    choice_->OrphanChild(slot);
    delete slot;
    choice_->AdoptChild(text);
    Button(4)->SetOn(true);
    EXPECT_EQ(choice_->GetCurrentSelectedUser(), 4);
}

TEST_F(ChoosePlayer, ScriptGetsTheCountAndTheFirstTenNames) {
    // Twelve players, p0 to p11, are two more than the slots. The current one, 11, lies past the
    // listed names and must still reach the script unchanged.
    for (int i = 0; i < 12; ++i) prefs_->CreateNewUser(str::format("p%d", i));
    prefs_->SetCurrentUser(11);
    // The arguments are local to the Lua function, so it keeps them in a global table. Lua counts
    // from 1: with ten names, names[10] is "p9".
    ASSERT_TRUE(Script().DoLuaString(
        "function UpdatePlayerChoices(current, count, names)"
        "  got = { current = current, count = count, listed = #names, last = names[#names] } end"));
    choice_->SetPlayerChoices();
    EXPECT_TRUE(Script().DoLuaString("current, count, listed, last = got.current, got.count, got.listed, got.last"));
    EXPECT_EQ(Script().GetGlobalNumber("current"), 11);
    EXPECT_EQ(Script().GetGlobalNumber("count"), 12);
    EXPECT_EQ(Script().GetGlobalNumber("listed"), 10);
    EXPECT_EQ(Script().GetGlobalString("last"), "p9");
}
