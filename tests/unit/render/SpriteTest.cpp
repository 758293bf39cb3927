// Sprite hit tests and rectangles under the draw spec's and the sprite's own
// transforms.
#include "RenderTestSupport.h"

#include "framework/render/Sprite.h"

#include <cmath>

using render_test::HeadlessTest;
using render_test::Rgba;

namespace {
constexpr float kQuarterTurn = 3.14159265f / 2;

class SpriteTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // 40 x 20: the left half opaque, the right half transparent, and one
        // faint column at x 10 (alpha 100).
        render_test::WritePicture(data_ / "half.png", 40, 20, [](int x, int) {
            // Has to come before the rule for the halves, as column 10 lies in the opaque left
            // half.
            if (x == 10) return Rgba{255, 255, 255, 100};
            return Rgba{255, 255, 255, x < 20 ? 255 : 0};
        });
        // The file must be written before Get looks for it by name.
        sprite_ = TSprite::Create(0, TTexture::Get("half"));
    }
    // Made anew for each test, so a matrix set in one doesn't reach the next.
    TSpriteRef sprite_;
};
}  // namespace

TEST_F(SpriteTest, HitTestFollowsTheTransform) {
    TDrawSpec scaled = MakeDrawSpec(TVec2(200, 100), 1, 2);
    TDrawSpec turned = MakeDrawSpec(TVec2(300, 300));
    // With y pointing down, this turn takes the left half to the top. The 40 x 20 picture then
    // covers x 290 to 310 and y 280 to 320, so x 315 misses it.
    turned.matrix = TMat3::Rotation(kQuarterTurn);
    struct Case {
        const char* what;
        TDrawSpec spec;
        TPoint point;
        bool hit;
    };
    // A screen point is taken back into the picture: scaled twice about (200, 100), x 165 becomes
    // (165 - 200) / 2 + 20 = 2.5, in the opaque half, and x 230 becomes 35, in the transparent
    // one. Likewise y 83 gives row 1.5, while y 78 gives -1, above the picture.
    const Case cases[] = {
        {"left half at its place", MakeDrawSpec(TVec2(100, 100)), {85, 100}, true},
        {"right half is transparent", MakeDrawSpec(TVec2(100, 100)), {115, 100}, false},
        {"outside the picture", MakeDrawSpec(TVec2(100, 100)), {100, 115}, false},
        {"scaled twice: left edge further out", scaled, {165, 100}, true},
        {"scaled twice: right half", scaled, {230, 100}, false},
        {"scaled twice: near the top edge", scaled, {170, 83}, true},
        {"scaled twice: above it", scaled, {170, 78}, false},
        {"turned clockwise: left half points up", turned, {300, 285}, true},
        {"turned clockwise: right half points down", turned, {300, 315}, false},
        {"turned clockwise: beside it", turned, {315, 300}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sprite_->HitTest(c.point, c.spec, 150), c.hit) << c.what;
    }
}

TEST_F(SpriteTest, ThresholdDecidesOnFaintPixels) {
    const TDrawSpec spec = MakeDrawSpec(TVec2(20, 10));  // picture x = screen x
    // Alpha equal to the threshold is a hit: the point falls on column 10, whose alpha is 100.
    EXPECT_TRUE(sprite_->HitTest(TPoint(10, 10), spec, 100));
    EXPECT_FALSE(sprite_->HitTest(TPoint(10, 10), spec, 150));
    EXPECT_TRUE(sprite_->HitTest(TPoint(10, 10), spec, 1));
    EXPECT_FALSE(sprite_->HitTest(TPoint(30, 10), spec, 0));  // alpha 0 never hits
}

TEST_F(SpriteTest, OwnMatrixAppliesBeforeTheSpec) {
    // Without this matrix the left edge would be at x 80 and the point at x 72 would miss; with
    // it, x 72 falls at (72 - 100) / 1.5 + 20 = 1.3 in the picture.
    sprite_->SetMatrix(TMat3::Scaling(1.5f, 1.5f));
    const TDrawSpec spec = MakeDrawSpec(TVec2(100, 100));
    EXPECT_TRUE(sprite_->HitTest(TPoint(72, 100), spec, 150));  // 60 wide now
    EXPECT_EQ(sprite_->GetRect(spec), TRect(70, 85, 130, 115));
}

TEST_F(SpriteTest, RectCoversTheTransformedPicture) {
    EXPECT_EQ(sprite_->GetRect(MakeDrawSpec(TVec2(100, 100))), TRect(80, 90, 120, 110));
    TDrawSpec stretched = MakeDrawSpec(TVec2(400, 265));
    // The axes scale separately: 40 * 0.5 = 20 wide and 20 * 1 = 20 high, about (400, 265).
    stretched.scale = {0.5f, 1};
    EXPECT_EQ(sprite_->GetRect(stretched), TRect(390, 255, 410, 275));
    TDrawSpec turned = MakeDrawSpec(TVec2(300, 300));
    turned.matrix = TMat3::Rotation(kQuarterTurn);
    // Width and height change places, and the result must be whole numbers although the float
    // quarter turn isn't exact.
    EXPECT_EQ(sprite_->GetRect(turned), TRect(290, 280, 310, 320));
}

TEST_F(SpriteTest, DrawsWhereItHits) {
    TDrawSpec spec = MakeDrawSpec(TVec2(401, 301), 1, 3);
    TDisplay::GetInstance()->BeginFrame();
    sprite_->Draw(spec);
    TDisplay::GetInstance()->Present();
    // At scale 3 the sprite covers x 341 to 461, so the samples start and end outside it. At x 372
    // the faint column shows as about 100 on black, below 128, and its alpha is also under the hit
    // threshold of 150.
    for (int x = 330; x < 470; x += 7) {
        const bool lit = Pixel(x, 301).r > 128;
        EXPECT_EQ(lit, sprite_->HitTest(TPoint(x, 301), spec, 150)) << "x " << x;
    }
}

TEST_F(SpriteTest, SpriteWithoutPictureNeverHits) {
    TSpriteRef empty = TSprite::Create(0, TTexture::Get("missing-sprite"));
    EXPECT_FALSE(empty->HitTest(TPoint(0, 0), MakeDrawSpec(TVec2(0, 0)), 1));
    // With no size to cover, the rectangle shrinks to the spec's position.
    EXPECT_EQ(empty->GetRect(MakeDrawSpec(TVec2(5, 6))), TRect(5, 6, 5, 6));
}
