// Long Ogg Vorbis sounds play as they are decoded (long.ogg: 2.5 s, stereo
// at the mixer's rate, so no conversion stands between the two decodings).
#include "AudioFixture.h"

#include "framework/audio/Sound.h"
#include "framework/audio/SoundStream.h"

#include <SDL_mixer.h>

#include <string>
#include <vector>

namespace {
// Gives the full path, because SoundStream and Mix_LoadWAV are called here directly, without the
// lookup by name that TSound::Get does.
std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "audio" / name;
}

// Everything the stream hands the mixer until it says it has finished, in
// blocks of the mixer's size.
std::vector<Uint8> drain(SoundStream& stream, size_t limit) {
    std::vector<Uint8> out;
    Uint8 block[4096];
    // The limit ends the loop for a stream that never finishes. Whole blocks are appended, so the
    // result is a multiple of 4096 bytes and can pass the limit by less than one block.
    while (!stream.Finished() && out.size() < limit) {
        stream.Fill(block, sizeof block);
        out.insert(out.end(), block, block + sizeof block);
    }
    return out;
}
}  // namespace

class SoundStreamTest : public AudioTest {
protected:
    // The device must be open before a test decodes anything, because SDL_mixer converts loaded
    // sounds to the format of the open device.
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_TRUE(manager->Open(true));
    }
};

TEST_F(SoundStreamTest, GivesTheSamplesOfDecodingTheWholeFile) {
    Mix_Chunk* whole = Mix_LoadWAV(fixture("long.ogg").c_str());
    ASSERT_NE(whole, nullptr);
    std::string error;
    auto stream = SoundStream::Open(fixture("long.ogg"), false, error);
    ASSERT_TRUE(stream) << error;
    // Four times the expected size leaves room for the padding of the last block, yet still stops
    // a stream that runs on; the next check then fails instead of the test hanging.
    const std::vector<Uint8> streamed = drain(*stream, 4u * whole->alen);
    ASSERT_TRUE(stream->Finished());
    ASSERT_GE(streamed.size(), whole->alen);
    EXPECT_TRUE(std::equal(whole->abuf, whole->abuf + whole->alen, streamed.begin()));
    // The last block is seldom filled by sound alone, so the rest of it must be zeroed rather than
    // keep bytes of the block before.
    EXPECT_TRUE(std::all_of(streamed.begin() + whole->alen, streamed.end(), [](Uint8 b) { return b == 0; }))
        << "silence after the end";
    Mix_FreeChunk(whole);
}

TEST_F(SoundStreamTest, ALoopingStreamStartsOverAndNeverFinishes) {
    std::string error;
    auto once = SoundStream::Open(fixture("long.ogg"), false, error);
    auto looping = SoundStream::Open(fixture("long.ogg"), true, error);
    ASSERT_TRUE(once && looping) << error;
    // The limit here is 16 MiB, far above what 2.5 seconds need, so the drain ends because the
    // stream has finished.
    const std::vector<Uint8> first = drain(*once, 1u << 24);
    // The end of a pass lands inside a block: compare the sound of two passes
    // with what one pass gives.
    const size_t sound = first.size() - 4096;
    // Two block-rounded passes are asked for in a single Fill, so the stream has to start over
    // inside the call and not just between calls.
    std::vector<Uint8> twice(2 * first.size());
    looping->Fill(twice.data(), static_cast<int>(twice.size()));
    EXPECT_FALSE(looping->Finished());
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + sound, twice.begin()));
}

// Refusal covers both another format and a damaged Ogg file, and has to leave a reason in the
// error string. IsOggFile tells the kinds apart without opening a stream.
TEST_F(SoundStreamTest, NotOggVorbisIsRefused) {
    std::string error;
    EXPECT_FALSE(SoundStream::Open(fixture("tone.wav"), false, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SoundStream::Open(fixture("broken.ogg"), false, error));
    EXPECT_TRUE(SoundStream::IsOggFile(fixture("long.ogg")));
    EXPECT_FALSE(SoundStream::IsOggFile(fixture("tone.wav")));
}

TEST_F(SoundStreamTest, ALongOggPlaysAtOnceOnAChannelOfItsOwn) {
    TSoundRef music = TSound::Get("long.ogg", true, TSound::kMusicType);
    TSoundRef effect = TSound::Get("tone.ogg", true, TSound::kEffectsType);
    EXPECT_NEAR(music->GetSoundLength(), 2.5, 0.01);
    manager->SetTypeVolume(TSound::kMusicType, 0.5f);
    music->Play(true);
    effect->Play(false);
    EXPECT_TRUE(music->IsPlaying()) << "no decoding to wait for";
    // The music was played first and holds channel 0, which the volume check below relies on; the
    // effect takes the second channel.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    music->Pause(true);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Mix_Paused(-1), 1);
    music->Pause(false);
    EXPECT_TRUE(music->IsPlaying());
    music->Play(false);
    EXPECT_EQ(Mix_Playing(-1), 2) << "playing again starts over on one channel";
    music->Kill();
    EXPECT_FALSE(music->IsPlaying());
    // The effect lasts 1.5 seconds and may have run out by itself by now, so either it still plays
    // or no channel does.
    EXPECT_TRUE(effect->IsPlaying() || Mix_Playing(-1) == 0);
    effect->Kill();
    EXPECT_EQ(Mix_Playing(-1), 0);
}
