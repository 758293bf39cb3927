/*
 * Tests sound handles from lookup to playback, with short files. A handle can be had without a
 * device and then still knows its length and type, while playing needs the manager to be open.
 * Failures such as a missing file, a broken file or no device must leave a silent handle that can
 * still be called, with one message for the user. The tests open the device themselves when they
 * need it, since the fixture leaves it closed.
 */
#include "AudioFixture.h"

#include "framework/audio/Sound.h"

#include <string>

using SoundTest = AudioTest;

TEST_F(SoundTest, LengthComesFromTheFileWithoutADevice) {
    ASSERT_FALSE(manager->IsOpen());
    EXPECT_NEAR(TSound::Get("tone.ogg", false, 1001)->GetSoundLength(), 1.5, 0.001);
    // The name in capitals also shows that the file is found whatever its letter case.
    EXPECT_NEAR(TSound::Get("TONE.WAV", true, 1000)->GetSoundLength(), 0.25, 0.001);
}

TEST_F(SoundTest, GroupSuffixSetsTheType) {
    EXPECT_EQ(TSound::Get("tone.wav?group=1000", false, 1001)->GetType(), 1000);
    EXPECT_EQ(TSound::Get("tone.wav", false, 1001)->GetType(), 1001);
}

// Two lookups of one missing name give two usable handles but one message. Length 0 and IsMissing
// mark the failure, and Play and Pause do nothing harmful.
TEST_F(SoundTest, MissingFileGivesASilentHandleAndOneMessage) {
    testing::internal::CaptureStderr();
    TSoundRef first = TSound::Get("nowhere/gone.ogg", false, 1000);
    TSoundRef second = TSound::Get("nowhere/gone.ogg", true, 1000);
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsMissing());
    EXPECT_EQ(first->GetSoundLength(), 0);
    first->Play(false);
    first->Pause(true);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_NE(messages.find("nowhere/gone.ogg"), std::string::npos) << messages;
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one line: " << messages;
}

TEST_F(SoundTest, NoAudioDeviceMeansSilenceAndOneMessage) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    const bool opened = manager->Open(false);
    TSoundRef sound = TSound::Get("tone.ogg", true, 1000);
    sound->Play(true);
    const std::string messages = testing::internal::GetCapturedStderr();
    // Restored before the expectations, so that later tests in the same process find the driver
    // they had, even when a check below fails.
    if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(opened);
    EXPECT_FALSE(sound->IsPlaying());
    // The length is read from the file, so it stays right when nothing can be heard.
    EXPECT_NEAR(sound->GetSoundLength(), 1.5, 0.001);
    EXPECT_NE(messages.find("no audio device"), std::string::npos) << messages;
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one line: " << messages;
}

TEST_F(SoundTest, PlayPauseAndKill) {
    ASSERT_TRUE(manager->Open(true));
    TSoundRef sound = TSound::Get("tone.ogg", false, 1000);
    EXPECT_FALSE(sound->IsPlaying());
    sound->Play(true);
    EXPECT_TRUE(sound->IsPlaying());
    sound->Pause(true);
    EXPECT_FALSE(sound->IsPlaying());
    sound->Pause(false);
    EXPECT_TRUE(sound->IsPlaying());
    sound->Kill();
    EXPECT_FALSE(sound->IsPlaying());
    // Kill forgets the playback altogether, unlike Pause, so there is nothing left for a resume to
    // continue.
    sound->Pause(false);
    EXPECT_FALSE(sound->IsPlaying()) << "resuming a killed sound does not restart it";
}

// Killing one handle must stop its own channel only, not the other handle on the same file nor
// another sound.
TEST_F(SoundTest, HandlesOnOneFilePlayIndependently) {
    ASSERT_TRUE(manager->Open(true));
    TSoundRef menuMusic = TSound::Get("tone.ogg", false, 1001);
    TSoundRef optionsMusic = TSound::Get("tone.ogg", true, 1001);
    TSoundRef effect = TSound::Get("tone.wav", true, 1000);
    menuMusic->Play(true);
    optionsMusic->Play(true);
    effect->Play(true);
    optionsMusic->Kill();
    EXPECT_TRUE(menuMusic->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(optionsMusic->IsPlaying());
}

TEST_F(SoundTest, BrokenFileIsReportedOnceAndStaysSilent) {
    ASSERT_TRUE(manager->Open(true));
    testing::internal::CaptureStderr();
    TSoundRef sound = TSound::Get("broken.ogg", true, 1000);
    sound->Play(false);
    // A second, short-lived handle meets the same broken file; the report must be held per file
    // and not per handle, or there would be two lines.
    TSound::Get("broken.ogg", true, 1000)->Play(false);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(sound->GetSoundLength(), 0);
    EXPECT_NE(messages.find("broken.ogg"), std::string::npos) << messages;
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one line: " << messages;
}

// Close stops the sound but leaves the handle valid. Play and Kill on the closed device must pass
// without effect, and the same handle plays again after the device is reopened.
TEST_F(SoundTest, HandlesStayUsableAfterClose) {
    ASSERT_TRUE(manager->Open(true));
    TSoundRef sound = TSound::Get("tone.wav", true, 1000);
    sound->Play(true);
    manager->Close();
    EXPECT_FALSE(sound->IsPlaying());
    sound->Play(false);
    sound->Kill();
    ASSERT_TRUE(manager->Open(true));
    sound->Play(false);
    EXPECT_TRUE(sound->IsPlaying());
}
