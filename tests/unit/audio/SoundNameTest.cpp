/*
 * Checks how a sound name splits at the question mark into a file and a volume type. The group
 * parameter wins over the default type wherever it stands in the list; without a value for it, the
 * default stays.
 */
#include "framework/audio/SoundName.h"

#include <gtest/gtest.h>

TEST(SoundName, GroupSuffixSetsTheVolumeType) {
    struct Case { const char* name; int defaultType; const char* file; int type; };
    const Case cases[] = {
        {"HiddenObject/Audio/sfx/sfx_typing_01.ogg?group=1000", 0, "HiddenObject/Audio/sfx/sfx_typing_01.ogg", 1000},
        {"Splash/vyl.ogg", 1001, "Splash/vyl.ogg", 1001},
        {"music.ogg?group=1001", 1000, "music.ogg", 1001},
        {"a.ogg?volume=3&group=1000", 1001, "a.ogg", 1000},
        {"a.ogg?", 7, "a.ogg", 7},
        {"a.ogg?group=", 7, "a.ogg", 7},
    };
    for (const Case& c : cases) {
        const SoundName parsed = SoundName::Parse(c.name, c.defaultType);
        EXPECT_EQ(parsed.file, c.file) << c.name;
        EXPECT_EQ(parsed.type, c.type) << c.name;
    }
}
