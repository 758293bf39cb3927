/*
 * Checks that closing the options window undoes what its Defaults button has already written. The
 * test stores settings for the first player, applies them to the sound manager, opens the window,
 * resets and then closes. It afterwards compares both the stored numbers and the live volumes,
 * since the two could drift apart. The settings must be stored before Open, so that the window
 * starts from them.
 */
#include "screens/TOptions.h"

#include "framework/audio/Sound.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/DataPaths.h"
#include "framework/data/Prefs.h"
#include "framework/window/Button.h"
#include "framework/window/Slider.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"
#include "progress/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {
// A player store of its own in a scratch folder, and the options window
// with its two sliders and two boxes.
class Options : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = std::filesystem::temp_directory_path() / ("umbravale-options-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        DataPaths::SetHome(home_);
        prefs_ = PlayerPrefs::Create();
        prefs_->CreateNewUser("Ann");
    }
    void TearDown() override {
        // The pointer is still null if a test never called Open, and deleting null does nothing.
        delete options_;
        PlayerPrefs::Destroy();
        TWindowManager::DestroyInstance();
        std::filesystem::remove_all(home_);
    }
    void Open() {
        options_ = static_cast<TOptions*>(TOptions::Create());
        for (const char* name : {"sfxlevelslider", "musiclevelslider"}) {
            TWindow* slider = TSlider::Create();
            slider->SetName(name);
            options_->AdoptChild(slider);
        }
        for (const char* name : {"mutebox", "fullscreen"}) {
            auto* box = static_cast<TButton*>(TButton::Create());
            box->SetName(name);
            box->SetKind(TButton::kToggle);
            options_->AdoptChild(box);
        }
        TWindowStyle style;
        // No layout script builds this window, so the step that follows the children's creation is
        // called by hand, after all four controls are in place.
        options_->PostChildrenInit(style);
    }
    // A missing key gives -1, which cannot be mistaken for a stored 0 such as the one for
    // "fullscreen".
    int Stored(const char* key) { return prefs_->GetStore().GetInt(key, -1, prefs_->GetCurrentUser()); }

    std::filesystem::path home_;
    PlayerPrefs* prefs_ = nullptr;
    TOptions* options_ = nullptr;
};
}  // namespace

// Defaults stores the default set at once; Cancel must take it back.
TEST_F(Options, CancelAfterDefaultsLeavesTheStoredSettingsAndTheVolumes) {
    TPrefs& store = prefs_->GetStore();
    // User 0 is Ann, the only player. Stored reads for the current user, so both must mean the
    // same player.
    store.SetInt("soundlevel", 400, 0);
    store.SetInt("musiclevel", 300, 0);
    store.SetInt("fullscreen", 0, 0);
    store.SetInt("soundoff", 1, 0);
    prefs_->ApplyVolumes();
    Open();
    options_->OnReset();
    // The 750 in place of 300 proves that the reset reached the store; without it the checks after
    // OnClose could pass with nothing undone.
    EXPECT_EQ(Stored("musiclevel"), 750);
    options_->OnClose();
    EXPECT_EQ(Stored("soundlevel"), 400);
    EXPECT_EQ(Stored("musiclevel"), 300);
    EXPECT_EQ(Stored("fullscreen"), 0);
    EXPECT_EQ(Stored("soundoff"), 1);
    const TSoundManager* sound = TSoundManager::GetInstance();
    // Stored levels count in thousandths: 400 gives 0.4 and 300 gives 0.3.
    EXPECT_FLOAT_EQ(sound->GetVolume(TSound::kEffectsType), 0.4f);
    EXPECT_FLOAT_EQ(sound->GetVolume(TSound::kMusicType), 0.3f);
    // With "soundoff" at 1 the master volume is 0, while the two levels above keep their own
    // values.
    EXPECT_FLOAT_EQ(sound->GetMasterVolume(), 0.0f);
}
