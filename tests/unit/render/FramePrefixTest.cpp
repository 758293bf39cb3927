// Frames that start with the same layers and objects are drawn from a stored
// composite; whatever changes must still show, in drawing order.
#include "RenderTestSupport.h"

#include "framework/render/OffscreenPicture.h"
#include "framework/render/Renderer.h"
#include "framework/render/Sprite.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

using render_test::HeadlessTest;
using render_test::Near;
using render_test::Rgba;

namespace {
class FramePrefixTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        render_test::WritePicture(data_ / "back.png", 800, 600, [](int, int) { return Rgba{0, 0, 200, 255}; });
        // A half-transparent layer with a hole on the left.
        render_test::WritePicture(data_ / "veil.png", 800, 600, [](int x, int) {
            return x < 100 ? Rgba{0, 0, 0, 0} : Rgba{255, 0, 0, 128};
        });
        render_test::WritePicture(data_ / "spot.png", 20, 20, [](int, int) { return Rgba{0, 255, 0, 255}; });
        back_ = TSprite::Create(0, TTexture::Get("back"));
        veil_ = TSprite::Create(0, TTexture::Get("veil"));
    }
    // The layers, then whatever the test adds.
    void Frame(float veilAlpha, const std::function<void()>& more) {
        TDisplay::GetInstance()->BeginFrame();
        back_->Draw(MakeDrawSpec(TVec2(400, 300)));
        veil_->Draw(MakeDrawSpec(TVec2(400, 300), veilAlpha));
        more();
        TDisplay::GetInstance()->Present();
    }
    TSpriteRef back_, veil_;
};
}  // namespace

TEST_F(FramePrefixTest, RepeatedFramesLookTheSame) {
    for (int frame = 0; frame < 4; ++frame) {
        Frame(1, [&] { TTexture::Get("spot")->DrawSprite(50 + frame * 100, 300); });
        EXPECT_TRUE(Near(Pixel(50, 50), {0, 0, 200, 255})) << "frame " << frame;
        EXPECT_TRUE(Near(Pixel(400, 50), {128, 0, 100, 255})) << "frame " << frame;
        // The spot moves: only this frame's one shows.
        EXPECT_TRUE(Near(Pixel(50 + frame * 100, 300), {0, 255, 0, 255})) << "frame " << frame;
        if (frame > 0) {
            EXPECT_FALSE(Near(Pixel(50 + (frame - 1) * 100, 300), {0, 255, 0, 255})) << "frame " << frame;
        }
    }
}

TEST_F(FramePrefixTest, AChangedLayerShowsAtOnce) {
    for (int frame = 0; frame < 3; ++frame) Frame(1, [] {});
    Frame(0, [] {});
    EXPECT_TRUE(Near(Pixel(400, 50), {0, 0, 200, 255}));
    Frame(1, [] {});
    EXPECT_TRUE(Near(Pixel(400, 50), {128, 0, 100, 255}));
}

// The objects over the layers are kept with them; one that goes, or one that
// moves, shows at once, and so does what is drawn after the kept run.
TEST_F(FramePrefixTest, ObjectsOverTheLayersAreKeptAndTheirChangesShow) {
    TTextureRef spot = TTexture::Get("spot");
    const auto objects = [&](bool second, int thirdX) {
        spot->DrawSprite(50, 500);
        if (second) spot->DrawSprite(150, 500);
        spot->DrawSprite(static_cast<float>(thirdX), 500);
    };
    for (int frame = 0; frame < 6; ++frame) {
        const bool second = frame != 3, moved = frame >= 4;
        Frame(1, [&] {
            objects(second, moved ? 350 : 250);
            spot->DrawSprite(static_cast<float>(500 + frame * 40), 200);
        });
        EXPECT_TRUE(Near(Pixel(50, 500), {0, 255, 0, 255})) << "frame " << frame;
        EXPECT_EQ(Near(Pixel(150, 500), {0, 255, 0, 255}), second) << "frame " << frame;
        EXPECT_EQ(Near(Pixel(250, 500), {0, 255, 0, 255}), !moved) << "frame " << frame;
        EXPECT_EQ(Near(Pixel(350, 500), {0, 255, 0, 255}), moved) << "frame " << frame;
        EXPECT_TRUE(Near(Pixel(500 + frame * 40, 200), {0, 255, 0, 255})) << "frame " << frame;
        if (frame > 0) {
            EXPECT_TRUE(Near(Pixel(500 + (frame - 1) * 40, 200), {128, 0, 100, 255})) << "frame " << frame;
        }
    }
}

TEST_F(FramePrefixTest, DrawingOrderIsKeptAroundOtherCalls) {
    TTextGraphic* text = TTextGraphic::Create("WWWW", 400, 100, 0, "HiddenObject/UI/Font/arial.mvec", 40,
                                              TColor(1, 1, 1, 1));
    for (int frame = 0; frame < 3; ++frame) {
        TDisplay::GetInstance()->BeginFrame();
        back_->Draw(MakeDrawSpec(TVec2(400, 300)));
        // A fill between the layers, and text, must land between them.
        TRenderer::GetInstance()->FillRect(TRect(0, 0, 800, 300), TColor(1, 1, 1, 1));
        text->Draw(TPoint(200, 400), 0);
        veil_->Draw(MakeDrawSpec(TVec2(400, 300)));
        TDisplay::GetInstance()->Present();
        EXPECT_TRUE(Near(Pixel(50, 50), {255, 255, 255, 255})) << "frame " << frame;
        EXPECT_TRUE(Near(Pixel(400, 50), {255, 127, 127, 255})) << "frame " << frame;
        EXPECT_TRUE(Near(Pixel(50, 500), {0, 0, 200, 255})) << "frame " << frame;
        // The text lies under the veil too.
        int veiledText = 0;
        for (int y = 400; y < 450; y += 2)
            for (int x = 200; x < 400; x += 2) veiledText += Near(Pixel(x, y), {255, 127, 127, 255}, 20) ? 1 : 0;
        EXPECT_GT(veiledText, 30) << "frame " << frame;
    }
    TTextGraphic::Destroy(text);
}

// A frame begun with an opaque picture over the screen is not cleared first;
// any other is, whatever the frames before it held.
TEST_F(FramePrefixTest, OnlyAFrameNotCoveredWholeIsClearedFirst) {
    TTextureRef spot = TTexture::Get("spot");
    const auto frame = [&](bool withBack, float backX) {
        TDisplay::GetInstance()->BeginFrame();
        if (withBack) back_->Draw(MakeDrawSpec(TVec2(backX, 300)));
        spot->DrawSprite(400, 300);
        TDisplay::GetInstance()->Present();
    };
    for (int round = 0; round < 3; ++round) {
        frame(true, 400);
        EXPECT_TRUE(Near(Pixel(10, 10), {0, 0, 200, 255})) << "round " << round;
        EXPECT_TRUE(Near(Pixel(400, 300), {0, 255, 0, 255})) << "round " << round;
    }
    for (int round = 0; round < 2; ++round) {
        frame(false, 0);
        EXPECT_TRUE(Near(Pixel(10, 10), {0, 0, 0, 255})) << "no backdrop, round " << round;
        EXPECT_TRUE(Near(Pixel(400, 300), {0, 255, 0, 255})) << "no backdrop, round " << round;
        frame(true, 410);
        EXPECT_TRUE(Near(Pixel(5, 10), {0, 0, 0, 255})) << "backdrop moved right, round " << round;
        EXPECT_TRUE(Near(Pixel(20, 10), {0, 0, 200, 255})) << "backdrop moved right, round " << round;
    }
}

// A zooming dialog's picture drawn over the held-back layers lies over them.
TEST_F(FramePrefixTest, AnOffscreenPictureLiesOverTheLayersBeforeIt) {
    TOffscreenPicture dialog;
    ASSERT_TRUE(dialog.BeginDrawing());
    TRenderer::GetInstance()->FillRect(TRect(300, 200, 500, 400), TColor(0, 1, 0, 1));
    dialog.EndDrawing();
    for (int frame = 0; frame < 3; ++frame) {
        Frame(1, [&] { dialog.Draw(TVec2(400, 300), 1); });
        EXPECT_TRUE(Near(Pixel(400, 300), {0, 255, 0, 255})) << "frame " << frame;
        EXPECT_TRUE(Near(Pixel(50, 300), {0, 0, 200, 255})) << "frame " << frame;
    }
}

TEST_F(FramePrefixTest, APictureReleasedRightAfterItsDrawIsDrawn) {
    render_test::WritePicture(data_ / "once.png", 800, 600, [](int, int) { return Rgba{200, 200, 0, 255}; });
    for (int frame = 0; frame < 3; ++frame) {
        TDisplay::GetInstance()->BeginFrame();
        TTexture::Get("once")->DrawSprite(400, 300);  // the only handle goes at the end of the statement
        TTexture::Get("spot")->DrawSprite(400, 300);
        TDisplay::GetInstance()->Present();
        EXPECT_TRUE(Near(Pixel(100, 100), {200, 200, 0, 255})) << "frame " << frame;
        EXPECT_TRUE(Near(Pixel(400, 300), {0, 255, 0, 255})) << "frame " << frame;
    }
}

TEST_F(FramePrefixTest, ReopenedDisplayDrawsTheLayersAgain) {
    for (int frame = 0; frame < 3; ++frame) Frame(1, [] {});
    TDisplay::GetInstance()->Close();
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true));
    for (int frame = 0; frame < 3; ++frame) {
        Frame(1, [] {});
        EXPECT_TRUE(Near(Pixel(400, 50), {128, 0, 100, 255})) << "frame " << frame;
    }
}
