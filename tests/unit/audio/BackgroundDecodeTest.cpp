// Long sounds decode on the decoding thread; generated 30 s WAVE files (mono
// 22.05 kHz, so the mixer has to convert them) stand in for music tracks.
#include "AudioFixture.h"

#include "framework/audio/Sound.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {
// With kSeconds this fixes the size of a generated file: 22050 samples times 30 seconds times 2
// bytes gives 1323000 bytes of sound.
constexpr int kRate = 22050;
constexpr int kSeconds = 30;

// Writes the low byte first, whatever the byte order of the machine: 22050 is 0x5622, so four
// bytes come out as 22 56 00 00.
void putLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// `format` 1 is plain PCM; anything else is a kind no decoder knows.
void writeWave(const std::filesystem::path& path, uint16_t format) {
    const uint32_t dataBytes = kRate * kSeconds * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data chunk's header make 36, plus the samples.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, format, 2);
    putLe(out, 1, 2);            // mono
    putLe(out, kRate, 4);
    putLe(out, kRate * 2, 4);    // bytes per second
    // Bytes per sample frame, one channel of 16 bits; it has to agree with the byte rate above and
    // the bit depth below.
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (int i = 0; i < kRate * kSeconds; ++i) {
        // The step through int16_t gives negative samples their two's complement form before they
        // widen to unsigned; the amplitude of 8000 stays well inside the 16-bit range.
        putLe(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))), 2);
    }
}
}  // namespace

// Writes the long files once for the whole suite, since they are costly to make, and opens a fresh
// device for each test. Tests share the files but no handles.
class BackgroundDecodeTest : public AudioTest {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time from writing into, or
        // removing, each other's folder.
        folder() = std::filesystem::temp_directory_path() / ("umbravale-long-sounds-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder());
        for (const char* name : {"menu.wav", "scene.wav", "story.wav"}) writeWave(folder() / name, 1);
        // The header is well formed apart from its format tag, so the failure comes from the kind
        // of sound and not from a cut or missing file.
        writeWave(folder() / "unknown-kind.wav", 0x1234);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }
    // A function-local static needs no definition outside the class; the reference lets
    // SetUpTestSuite fill in the path that the other members then read.
    static std::filesystem::path& folder() {
        static std::filesystem::path path;
        return path;
    }
    void SetUp() override {
        AudioTest::SetUp();
        // Replaces the data roots after the base class has done its set-up, so that the bare names
        // in the tests resolve in the generated folder.
        DataPaths::SetDataRoots({folder()});
        ASSERT_TRUE(manager->Open(true));
    }
    void TearDown() override {
        // Lets pending decodes end while the manager still exists and before the base class takes
        // the fixture down.
        manager->WaitForDecodes();
        AudioTest::TearDown();
    }
};

TEST_F(BackgroundDecodeTest, PlayBeforeTheDecodeEndsStartsOnceItHas) {
    // Two files ahead of it keep the decoding thread busy when Play comes.
    TSoundRef menu = TSound::Get("menu.wav", false, TSound::kMusicType);
    TSoundRef scene = TSound::Get("scene.wav", true, TSound::kMusicType);
    TSoundRef story = TSound::Get("story.wav", false, TSound::kMusicType);
    EXPECT_NEAR(story->GetSoundLength(), kSeconds, 0.001);
    story->Play(true);
    EXPECT_TRUE(story->IsPlaying()) << "a sound waiting for its decoding counts as playing";
    manager->SetTypeVolume(TSound::kMusicType, 0.5f);

    manager->WaitForDecodes();
    EXPECT_TRUE(story->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The level was halved after Play but before the sound got its channel, so 64 of 128 shows
    // that the volume is read at the start and not at the Play call.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2) << "it starts at the volume of when it starts";
    story->Kill();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Each case ends the wish to play in another way while the decode may still be pending; the
// finished decode must then not start a channel.
TEST_F(BackgroundDecodeTest, NothingPlaysWhenTheHandleGoesBeforeTheDecodeEnds) {
    struct Case { const char* what; std::function<void(TSoundRef&)> act; };
    const Case cases[] = {
        {"killed", [](TSoundRef& sound) { sound->Kill(); }},
        {"destroyed", [](TSoundRef& sound) { sound.reset(); }},
        {"played again and killed", [](TSoundRef& sound) { sound->Play(false); sound->Kill(); }},
    };
    for (const Case& c : cases) {
        TSoundRef sound = TSound::Get("scene.wav", false, TSound::kMusicType);
        sound->Play(true);
        c.act(sound);
        manager->WaitForDecodes();
        EXPECT_EQ(Mix_Playing(-1), 0) << c.what;
        // The "destroyed" case leaves the handle empty, so there is nothing to ask.
        if (sound) {
            EXPECT_FALSE(sound->IsPlaying()) << c.what;
        }
    }
}

// Pause has to be remembered for a sound that has no channel yet: the end of the decode must not
// start it, and the resume must.
TEST_F(BackgroundDecodeTest, PausedBeforeTheDecodeEndsStartsOnResume) {
    TSoundRef music = TSound::Get("menu.wav", false, TSound::kMusicType);
    music->Play(true);
    music->Pause(true);
    EXPECT_FALSE(music->IsPlaying());
    manager->WaitForDecodes();
    EXPECT_EQ(Mix_Playing(-1), 0);
    music->Pause(false);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(BackgroundDecodeTest, MenuMusicWaitsPausedWhileTheSceneMusicPlays) {
    TSoundRef menu = TSound::Get("menu.wav", false, TSound::kMusicType);
    menu->Play(true);
    manager->WaitForDecodes();
    menu->Pause(true);
    TSoundRef scene = TSound::Get("scene.wav", false, TSound::kMusicType);
    // A second handle on the same file has to get a channel of its own, even though both share one
    // name.
    TSoundRef sameScene = TSound::Get("scene.wav", false, TSound::kMusicType);
    scene->Play(true);
    sameScene->Play(false);
    manager->WaitForDecodes();
    // Mix_Playing counts paused channels too: the menu and two scene handles make 3, of which
    // Mix_Paused reports 1.
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_FALSE(menu->IsPlaying());
    scene->Kill();
    sameScene->Kill();
    menu->Pause(false);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

// Close drops the pending Play but not the handle: reopening must not bring the old request back,
// while a new Play works, after a further decode if one is needed.
TEST_F(BackgroundDecodeTest, ClosingTheDeviceDuringADecodeLeavesUsableHandles) {
    TSoundRef music = TSound::Get("story.wav", false, TSound::kMusicType);
    music->Play(true);
    manager->Close();
    EXPECT_FALSE(music->IsPlaying());
    ASSERT_TRUE(manager->Open(true));
    manager->WaitForDecodes();
    EXPECT_EQ(Mix_Playing(-1), 0) << "a Play from before the close stays stopped";
    music->Play(false);
    manager->WaitForDecodes();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(BackgroundDecodeTest, AnUndecodableLongFileIsReportedOnceAndStaysSilent) {
    testing::internal::CaptureStderr();
    TSoundRef first = TSound::Get("unknown-kind.wav", false, TSound::kMusicType);
    TSoundRef second = TSound::Get("unknown-kind.wav", true, TSound::kMusicType);
    first->Play(true);
    manager->WaitForDecodes();
    // The second handle plays after the first failure is known, so this covers a repeated failure
    // as well as two handles on one file.
    second->Play(true);
    manager->WaitForDecodes();
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(messages.find("unknown-kind.wav"), std::string::npos) << messages;
    // The first newline being the last character means exactly one line. An empty capture would
    // pass too, as both sides become npos, which is why the name is looked for first.
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one line: " << messages;
}
