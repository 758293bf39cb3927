/*
 * Checks that a sound's length in seconds can be read straight from an Ogg Vorbis or WAVE file,
 * with no audio device involved, and that an unreadable file gives an empty optional.
 */
#include "framework/audio/SoundFileLength.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

namespace {
const std::filesystem::path kFixtures = std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "audio";
}

TEST(SoundFileLength, ReadsOggVorbisAndWaveHeaders) {
    struct Case { const char* file; float seconds; };
    for (const Case& c : {Case{"tone.ogg", 1.5f}, Case{"tone.wav", 0.25f}}) {
        const auto length = ReadSoundFileLength(kFixtures / c.file);
        ASSERT_TRUE(length.has_value()) << c.file;
        EXPECT_NEAR(*length, c.seconds, 0.001) << c.file;
    }
}

// A damaged file and an absent one give the same empty result, so callers can't tell them apart by
// it.
TEST(SoundFileLength, NothingForBrokenOrMissingFiles) {
    EXPECT_FALSE(ReadSoundFileLength(kFixtures / "broken.ogg").has_value());
    EXPECT_FALSE(ReadSoundFileLength(kFixtures / "absent.ogg").has_value());
}
