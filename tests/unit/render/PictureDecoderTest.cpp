// Pictures decoded ahead on the picture threads: the same pixels as a decode
// on the caller's thread, taken once, and nothing kept once cancelled.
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
        // Cancels every name in kNames, so that a test that stopped half way leaves no picture
        // queued for the next one. It comes before the base class deletes the folder the pictures
        // lie in.
        for (const char* name : kNames) TTexture::CancelPrefetch(name);
        EXPECT_EQ(PictureDecoder::Get().Pending(), 0u);
        HeadlessTest::TearDown();
    }

    // A picture whose every pixel differs, with soft alpha, so that any
    // difference in decoding or conversion shows.
    void WriteGradient(const std::string& name, int w, int h) {
        render_test::WritePicture(data_ / name, w, h, [](int x, int y) {
            return Rgba{x * 7 % 256, y * 5 % 256, (x + y) % 256, 40 + (x * y) % 216};
        });
    }

    // The picture must have been written before, since Find's result is dereferenced; the name may
    // come with or without its extension.
    static std::filesystem::path PathOf(const str& name) { return *PictureFile::Find(name); }

    static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
        if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
        for (int y = 0; y < a->h; ++y) {
            // Rows are compared one at a time because each surface has its own pitch, which may
            // pad a row beyond its pixels. The 4 takes a pixel to be four bytes.
            if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                            static_cast<std::size_t>(a->w) * 4) != 0)
                return false;
        }
        return true;
    }

    // Each name that a test queues belongs here, spelled as Prefetch gets it; one left out could
    // stay pending past TearDown.
    static constexpr const char* kNames[] = {"a.png", "b.jpg", "c.png", "d.png", "e.jpg", "f.png",
                                             "lamp",  "broken", "p",    "q",     "r"};
};
}  // namespace

TEST_F(PictureDecoderTest, DecodedAheadGivesThePixelsOfADecodeOnThisThread) {
    const std::vector<std::string> names = {"a.png", "b.jpg", "c.png", "d.png", "e.jpg", "f.png"};
    // The widths run from 40 to 105 in steps of 13, so a picture handed out for the wrong path
    // already differs in size.
    for (std::size_t i = 0; i < names.size(); ++i) WriteGradient(names[i], 40 + 13 * static_cast<int>(i), 30);
    for (const std::string& name : names) TTexture::Prefetch(name);
    // Pending counts pictures asked for and not yet taken, so the number holds however far the
    // threads have got.
    EXPECT_EQ(PictureDecoder::Get().Pending(), names.size());
    // Taken at once and in turn: some still queued, some being decoded, some done.
    for (const std::string& name : names) {
        const std::optional<SDL_Surface*> ahead = PictureDecoder::Get().Take(PathOf(name));
        ASSERT_TRUE(ahead && *ahead) << name;
        SDL_Surface* here = PictureFile::Load(PathOf(name));
        EXPECT_TRUE(SamePixels(*ahead, here)) << name;
        SDL_FreeSurface(here);
        SDL_FreeSurface(*ahead);
        EXPECT_FALSE(PictureDecoder::Get().Take(PathOf(name))) << name << " is taken once";
    }
}

TEST_F(PictureDecoderTest, TextureTakesThePictureDecodedAhead) {
    WriteGradient("lamp.png", 24, 16);
    TTexture::Prefetch("lamp");
    TTextureRef lamp = TTexture::Get("lamp");
    EXPECT_EQ(lamp->GetWidth(), 24);
    // The gradient's alpha at (3, 5) is 40 + 3 * 5 % 216 = 55.
    EXPECT_EQ(lamp->GetAlphaAt(3, 5), 40 + 15);
    EXPECT_EQ(PictureDecoder::Get().Pending(), 0u);
    // `lamp` still holds the texture, so this request finds it loaded.
    TTexture::Prefetch("lamp");
    EXPECT_EQ(PictureDecoder::Get().Pending(), 0u) << "a loaded picture is not decoded again";
}

TEST_F(PictureDecoderTest, BrokenAndMissingPictures) {
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // queued.
    std::ofstream(data_ / "broken.png") << "not a picture";
    TTexture::Prefetch("broken");
    TTexture::Prefetch("nowhere/picture");
    EXPECT_EQ(PictureDecoder::Get().Pending(), 1u) << "a name without a file is passed over";
    // Capture starts after the prefetch, so the message has to come out during Get.
    testing::internal::CaptureStderr();
    TTextureRef broken = TTexture::Get("broken");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(broken->IsEmpty());
    EXPECT_NE(messages.find("broken.png"), std::string::npos) << messages;
}

TEST_F(PictureDecoderTest, CancelledPicturesAreForgotten) {
    for (const char* name : {"p.png", "q.png", "r.png"}) WriteGradient(name, 300, 200);
    for (const char* name : {"p", "q", "r", "p"}) TTexture::Prefetch(name);
    EXPECT_EQ(PictureDecoder::Get().Pending(), 3u) << "a picture is queued once";
    TTexture::CancelPrefetch("q");
    EXPECT_EQ(PictureDecoder::Get().Pending(), 2u);
    EXPECT_FALSE(PictureDecoder::Get().Take(PathOf("q")));
    EXPECT_EQ(TTexture::Get("q")->GetWidth(), 300) << "decoded on the caller's thread then";
}
