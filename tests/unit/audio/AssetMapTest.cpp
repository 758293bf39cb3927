/*
 * Checks that preloaded sounds are looked up by their full name: group=1000 in the name gives type
 * 1000, while the bare tone.wav is not found.
 */
#include "AudioFixture.h"

#include "framework/audio/AssetMap.h"

using AssetMapTest = AudioTest;

TEST_F(AssetMapTest, GivesBackThePreloadedHandles) {
    TAssetMap assets;
    assets.AddAssets({"tone.wav?group=1000", "tone.ogg?group=1001"});
    TSoundRef first = assets.GetSound("tone.wav?group=1000");
    EXPECT_EQ(first, assets.GetSound("tone.wav?group=1000"));
    EXPECT_EQ(first->GetType(), 1000);
    EXPECT_EQ(assets.GetSound("tone.ogg?group=1001")->GetType(), 1001);
    EXPECT_FALSE(assets.Contains("tone.wav"));
}
