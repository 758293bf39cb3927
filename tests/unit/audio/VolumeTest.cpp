/*
 * Checks the two-stage volume: a master level times a level per sound type, both held by the
 * manager. Levels can be set with the device closed; with it open, a change also reaches the mixer
 * channels in use.
 */
#include "AudioFixture.h"

#include "framework/audio/Sound.h"

#include <SDL_mixer.h>

using VolumeTest = AudioTest;

TEST_F(VolumeTest, EffectiveVolumeIsMasterTimesTypeLevel) {
    manager->SetTypeVolume(1000, 0.75f);
    manager->SetTypeVolume(0, 0.75f);
    manager->SetTypeVolume(1001, 0.5f);
    manager->SetVolume(1);
    EXPECT_FLOAT_EQ(manager->GetVolume(1000), 0.75f);
    EXPECT_FLOAT_EQ(manager->GetEffectiveVolume(0), 0.75f);
    EXPECT_FLOAT_EQ(manager->GetEffectiveVolume(1001), 0.5f);
    manager->SetVolume(0);   // muted
    // 0 times 0.75 is silence, but the type's own level is untouched, so raising the master again
    // brings the old mix back.
    EXPECT_FLOAT_EQ(manager->GetEffectiveVolume(1000), 0);
    EXPECT_FLOAT_EQ(manager->GetVolume(1001), 0.5f) << "muting keeps the levels";
}

// Levels are held to the range 0 to 1: 1.5 becomes 1 and -0.2 becomes 0. Type 42 was never set and
// counts as 1.
TEST_F(VolumeTest, LevelsAreClampedAndUnsetTypesPlayFull) {
    manager->SetTypeVolume(1001, 1.5f);
    manager->SetTypeVolume(1000, -0.2f);
    EXPECT_FLOAT_EQ(manager->GetVolume(1001), 1);
    EXPECT_FLOAT_EQ(manager->GetVolume(1000), 0);
    EXPECT_FLOAT_EQ(manager->GetVolume(42), 1);
}

TEST_F(VolumeTest, ChangesReachSoundsAlreadyPlaying) {
    ASSERT_TRUE(manager->Open(true));
    manager->SetTypeVolume(1001, 1);
    TSoundRef music = TSound::Get("tone.ogg", false, 1001);
    music->Play(true);
    ASSERT_TRUE(music->IsPlaying());
    // The first sound takes the first channel.
    manager->SetTypeVolume(1001, 0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    manager->SetVolume(0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
}
