// Pictures decoded ahead on the decoder's workers: the same pixels as a
// decode on the caller's thread, taken once, and nothing kept once dropped.
#include "RenderTestSupport.h"

#include "framework/render/PictureDecoder.h"
#include "framework/render/PictureFile.h"
#include "framework/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <fstream>

using render_test::HeadlessTest;
using render_test::Rgba;

namespace {
class PictureDecoderTest : public HeadlessTest {
protected:
    void TearDown() override {
        PictureDecoder::Get().Drop();
        HeadlessTest::TearDown();
    }

    // A picture whose every pixel differs, with soft alpha, so that any
    // difference in decoding or conversion shows.
    void WriteGradient(const std::string& name, int w, int h) {
        render_test::WritePicture(data_ / name, w, h, [](int x, int y) {
            return Rgba{x * 7 % 256, y * 5 % 256, (x + y) % 256, 40 + (x * y) % 216};
        });
    }

    static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
        if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
        for (int y = 0; y < a->h; ++y) {
            if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                            static_cast<std::size_t>(a->w) * 4) != 0)
                return false;
        }
        return true;
    }
};
}  // namespace

TEST_F(PictureDecoderTest, DecodedAheadGivesThePixelsOfADecodeOnThisThread) {
    const std::vector<std::string> names = {"a.png", "b.jpg", "c.png", "d.png", "e.jpg", "f.png"};
    for (std::size_t i = 0; i < names.size(); ++i) WriteGradient(names[i], 40 + 13 * static_cast<int>(i), 30);
    PictureDecoder::Get().Prefetch(std::vector<str>(names.begin(), names.end()));
    EXPECT_EQ(PictureDecoder::Get().Pending(), names.size());
    // Taken at once and in turn: some still queued, some being decoded, some done.
    for (const std::string& name : names) {
        const auto path = PictureFile::Find(name);
        ASSERT_TRUE(path);
        const std::optional<SDL_Surface*> ahead = PictureDecoder::Get().Take(*path);
        ASSERT_TRUE(ahead && *ahead) << name;
        SDL_Surface* here = PictureFile::Load(*path);
        EXPECT_TRUE(SamePixels(*ahead, here)) << name;
        SDL_FreeSurface(here);
        SDL_FreeSurface(*ahead);
        EXPECT_FALSE(PictureDecoder::Get().Take(*path)) << name << " is taken once";
    }
    EXPECT_EQ(PictureDecoder::Get().Pending(), 0u);
}

TEST_F(PictureDecoderTest, TextureTakesThePictureDecodedAhead) {
    WriteGradient("lamp.png", 24, 16);
    PictureDecoder::Get().Prefetch({"lamp"});
    TTextureRef lamp = TTexture::Get("lamp");
    EXPECT_EQ(lamp->GetWidth(), 24);
    EXPECT_EQ(lamp->GetAlphaAt(3, 5), 40 + 15);
    EXPECT_EQ(PictureDecoder::Get().Pending(), 0u);
}

TEST_F(PictureDecoderTest, BrokenAndMissingPictures) {
    std::ofstream(data_ / "broken.png") << "not a picture";
    PictureDecoder::Get().Prefetch({"broken", "nowhere/picture"});
    EXPECT_EQ(PictureDecoder::Get().Pending(), 1u) << "a name without a file is passed over";
    testing::internal::CaptureStderr();
    TTextureRef broken = TTexture::Get("broken");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(broken->IsEmpty());
    EXPECT_NE(messages.find("broken.png"), std::string::npos) << messages;
}

TEST_F(PictureDecoderTest, DropForgetsEverythingNotTaken) {
    for (const char* name : {"p.png", "q.png", "r.png"}) WriteGradient(name, 300, 200);
    PictureDecoder::Get().Prefetch({"p", "q", "r", "p"});
    EXPECT_EQ(PictureDecoder::Get().Pending(), 3u) << "a picture is queued once";
    PictureDecoder::Get().Drop();
    EXPECT_EQ(PictureDecoder::Get().Pending(), 0u);
    EXPECT_FALSE(PictureDecoder::Get().Take(*PictureFile::Find("q")));
    EXPECT_EQ(TTexture::Get("q")->GetWidth(), 300) << "decoded on the caller's thread then";
}
