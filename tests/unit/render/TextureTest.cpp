// Loading pictures: the shared cache, extension resolution, missing pictures.
#include "RenderTestSupport.h"

#include "framework/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

using render_test::HeadlessTest;
using render_test::Rgba;

namespace {
class TextureTest : public HeadlessTest {};

// The size given in the file, 30 x 12, is the texture size expected later. The stream is a
// temporary, so the file is closed and complete when this returns.
void writeSvg(const std::filesystem::path& path) {
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='12'>"
                           "<rect width='30' height='12' fill='#ff0000'/></svg>";
}
}  // namespace

TEST_F(TextureTest, MissingPictureIsAnEmptyTextureAndOneLineOnStderr) {
    // The capture covers both requests, so the single line expected below also means that the
    // second one reports nothing.
    testing::internal::CaptureStderr();
    TTextureRef missing = TTexture::Get("HiddenObject/nowhere/picture");
    TTextureRef again = TTexture::Get("HiddenObject/nowhere/picture");
    const std::string messages = testing::internal::GetCapturedStderr();
    // A missing picture still gives a texture object, not a null reference. The check is fatal
    // because the lines after it use the object.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsEmpty());
    EXPECT_EQ(missing->GetWidth(), 0);
    EXPECT_EQ(missing->GetHeight(), 0);
    EXPECT_EQ(missing->GetAlphaAt(0, 0), 0);
    EXPECT_NE(messages.find("HiddenObject/nowhere/picture"), std::string::npos);
    // The first line break is the last character, so there is exactly one line. Empty output would
    // pass as well, since npos equals 0 - 1 in size_t; the check for the name above rules that
    // out.
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << messages;
    // Nothing is expected of this but to return: an empty texture can be drawn.
    missing->DrawSprite(400, 300);
}

TEST_F(TextureTest, BrokenPictureIsEmptyToo) {
    // The name resolves to a file, but its content can't be decoded. The message must name the
    // file with its extension, which the request left out.
    std::ofstream(data_ / "broken.png") << "not a picture";
    testing::internal::CaptureStderr();
    TTextureRef broken = TTexture::Get("broken");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(broken->IsEmpty());
    EXPECT_NE(messages.find("broken.png"), std::string::npos);
}

TEST_F(TextureTest, OneLoadedCopyPerFileWhateverTheSpelling) {
    render_test::WritePicture(data_ / "Pics" / "Lamp.png", 8, 8, [](int, int) { return Rgba{1, 2, 3, 255}; });
    TTextureRef a = TTexture::Get("Pics/Lamp");
    TTextureRef b = TTexture::Get("Pics/Lamp.png");
    TTextureRef c = TTexture::Get("pics/lamp");
    TTextureRef d = TTexture::GetSimple("Pics\\Lamp");
    // The references are all held while the addresses are compared, so equal addresses mean one
    // shared texture and not memory used again.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a.get(), c.get());
    EXPECT_EQ(a.get(), d.get());
}

TEST_F(TextureTest, ExtensionsAreTriedPngThenJpgThenSvg) {
    render_test::WritePicture(data_ / "both.png", 4, 4, [](int, int) { return Rgba{0, 0, 0, 255}; });
    render_test::WritePicture(data_ / "both.jpg", 6, 6, [](int, int) { return Rgba{0, 0, 0, 255}; });
    render_test::WritePicture(data_ / "photo.jpg", 10, 5, [](int, int) { return Rgba{0, 0, 0, 255}; });
    writeSvg(data_ / "drawing.svg");
    struct Case {
        const char* name;
        int width, height;
    };
    // The files differ in size, so the size tells which one was loaded: "both" gives the 4 x 4
    // PNG, while a name with its extension reaches the 6 x 6 JPG beside it.
    const Case cases[] = {{"both", 4, 4}, {"both.jpg", 6, 6}, {"photo", 10, 5}, {"drawing", 30, 12}, {"drawing.svg", 30, 12}};
    for (const Case& c : cases) {
        TTextureRef t = TTexture::Get(c.name);
        EXPECT_EQ(t->GetWidth(), c.width) << c.name;
        EXPECT_EQ(t->GetHeight(), c.height) << c.name;
    }
}

TEST_F(TextureTest, AlphaIsKeptForHitTests) {
    render_test::WritePicture(data_ / "dot.png", 10, 10, [](int x, int y) {
        return Rgba{255, 255, 255, (x == 3 && y == 4) ? 200 : 0};
    });
    TTextureRef dot = TTexture::Get("dot");
    EXPECT_EQ(dot->GetAlphaAt(3, 4), 200);
    // The mirrored point would read 200 if x and y were exchanged.
    EXPECT_EQ(dot->GetAlphaAt(4, 3), 0);
    // Just outside the columns 0 to 9 the answer is 0, so hit tests may ask about points beyond
    // the picture.
    EXPECT_EQ(dot->GetAlphaAt(-1, 4), 0);
    EXPECT_EQ(dot->GetAlphaAt(10, 4), 0);
}

TEST_F(TextureTest, SurfaceSidesArePowersOfTwo) {
    render_test::WritePicture(data_ / "story.jpg", 800, 600, [](int, int) { return Rgba{0, 0, 0, 255}; });
    TTextureRef story = TTexture::Get("story");
    // Each side is rounded up on its own: 800 and 600 both become 1024, 3 becomes 4, and 2 is a
    // power of two already and stays.
    EXPECT_EQ(story->GetSurfaceWidth(), 1024);
    EXPECT_EQ(story->GetSurfaceHeight(), 1024);
    const unsigned char pixels[3 * 2 * 4] = {};
    TTextureRef small = TTexture::CreateFromPixels("small", 3, 2, pixels);
    EXPECT_EQ(small->GetSurfaceWidth(), 4);
    EXPECT_EQ(small->GetSurfaceHeight(), 2);
}

TEST_F(TextureTest, PictureLoadedBeforeTheDisplayOpensDrawsAfterwards) {
    // The picture is now loaded with no renderer to hold it, so a copy for drawing can only be
    // made later, when it is first drawn on an open display.
    TDisplay::GetInstance()->Close();
    render_test::WritePicture(data_ / "early.png", 20, 20, [](int, int) { return Rgba{0, 200, 0, 255}; });
    TTextureRef early = TTexture::Get("early");
    early->DrawSprite(50, 50);  // no display: nothing happens
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true));
    TDisplay::GetInstance()->BeginFrame();
    early->DrawSprite(50, 50);
    TDisplay::GetInstance()->Present();
    EXPECT_TRUE(render_test::Near(Pixel(50, 50), {0, 200, 0, 255}));
    // And again after the display was reopened.
    TDisplay::GetInstance()->Close();
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true));
    TDisplay::GetInstance()->BeginFrame();
    // The renderer's textures went with the closed display, so the same reference has to supply
    // its picture to the new one.
    early->DrawSprite(60, 60);
    TDisplay::GetInstance()->Present();
    EXPECT_TRUE(render_test::Near(Pixel(60, 60), {0, 200, 0, 255}));
}

// Pictures decoded ahead on the picture thread are the same pictures.
TEST_F(TextureTest, APrefetchedPictureIsThePictureGetWouldLoad) {
    // Red and green encode the position and stay below 256 (59 * 4 = 236), and opacity alternates
    // like a chessboard, so a shift by a single pixel shows.
    const auto paint = [](int x, int y) { return Rgba{x * 4, y * 4, 90, (x + y) % 2 ? 255 : 128}; };
    render_test::WritePicture(data_ / "ahead.png", 60, 40, paint);
    render_test::WritePicture(data_ / "plain.png", 60, 40, paint);
    render_test::WritePicture(data_ / "dropped.png", 60, 40, paint);
    std::ofstream(data_ / "broken-ahead.png") << "not a picture";
    TTexture::Prefetch("ahead");
    TTexture::Prefetch("broken-ahead");
    TTexture::Prefetch("dropped");
    TTexture::CancelPrefetch("dropped");
    // Called without waiting for the decoding, so the result must be the same whether or not the
    // picture thread has finished. The file "plain" holds the same picture and is never
    // prefetched, which makes it the measure.
    TTextureRef ahead = TTexture::Get("ahead");
    TTextureRef plain = TTexture::Get("plain");
    ASSERT_EQ(ahead->GetWidth(), 60);
    for (int y = 0; y < 40; ++y) {
        // Fatal checks stop at the first difference instead of reporting up to 2400 pixels.
        for (int x = 0; x < 60; ++x) ASSERT_EQ(ahead->GetAlphaAt(x, y), plain->GetAlphaAt(x, y));
    }
    EXPECT_EQ(TTexture::Get("ahead"), ahead) << "shared like any other";
    EXPECT_EQ(TTexture::Get("dropped")->GetWidth(), 60) << "a cancelled prefetch loads as usual";
    // The capture starts after the prefetch, so the failure has to be reported by Get; a message
    // written earlier by the thread would not be found here.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(TTexture::Get("broken-ahead")->IsEmpty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("broken-ahead"), std::string::npos);
    TDisplay::GetInstance()->BeginFrame();
    // Sprites are placed by their centre: this one covers x 0 to 59 and the other x 70 to 129, so
    // matching pixels lie 70 apart. The tolerance of 0 asks for identical colours.
    ahead->DrawSprite(30, 20);
    plain->DrawSprite(100, 20);
    TDisplay::GetInstance()->Present();
    for (int y = 0; y < 40; y += 7) {
        for (int x = 0; x < 60; x += 7) EXPECT_TRUE(render_test::Near(Pixel(x, y), Pixel(x + 70, y), 0));
    }
}

// Once the renderer has its copy, a picture from a file keeps only its size
// and opacity; what needs its pixels again decodes them again.
TEST_F(TextureTest, APictureOnTheRendererDecodesItsPixelsAgainWhenNeeded) {
    // Opacity falls evenly from the centre to 0 at the middle of each side. Pixel (16, 16) is
    // 0.044 from the centre, so it gets 255 * 0.956, rounded to 244; the corners are further out
    // than 1 and are held at 0.
    render_test::WritePicture(data_ / "glow.png", 32, 32, [](int x, int y) {
        const float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
        return Rgba{255, 220, 150, static_cast<int>(std::lround(255 * std::max(0.0f, 1 - std::hypot(dx, dy))))};
    });
    TTextureRef glow = TTexture::Get("glow");
    EXPECT_TRUE(glow->LooksRound()) << "decoded again for the look";
    EXPECT_EQ(glow->GetAlphaAt(16, 16), 244);
    EXPECT_EQ(glow->GetAlphaAt(0, 0), 0);

    // A file gone by the time a remade renderer needs it: nothing drawn, one line.
    std::filesystem::remove(data_ / "glow.png");
    // Closing drops the renderer's copy, so the next draw needs the pixels from the file again.
    TDisplay::GetInstance()->Close();
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true));
    testing::internal::CaptureStderr();
    // The second frame shows that the failure is remembered: another attempt would write a second
    // line.
    for (int frame = 0; frame < 2; ++frame) {
        TDisplay::GetInstance()->BeginFrame();
        glow->DrawSprite(50, 50);
        TDisplay::GetInstance()->Present();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("glow.png"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "once: " << said;
    EXPECT_TRUE(render_test::Near(Pixel(50, 50), {0, 0, 0, 255}));
    // Opacity is kept apart from the pixels, so it outlasts both the file and the renderer's copy.
    EXPECT_EQ(glow->GetAlphaAt(16, 16), 244) << "hit tests hold";
}
