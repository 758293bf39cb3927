/*
 * Sets up the scene's sprites, texts and particles once, then replays them back to front on each
 * Draw through the shared display and renderer. Objects and their draw specs are parallel vectors
 * matched by index. The scene is held by reference and read again in every frame, so it must
 * outlive this object.
 */
#include "FrameworkFrame.h"

#include "framework/render/Display.h"
#include "framework/render/Renderer.h"

namespace {
const char* const kFont = "HiddenObject/UI/Font/times.mvec";
}

namespace {
constexpr unsigned kFrameMs = 16;
}

FrameworkFrame::FrameworkFrame(const BenchScene& scene, EParticles particles) : scene_(scene), particles_(particles) {
    for (const std::string& layer : scene.layers) layers_.push_back(TSprite::Create(0, TTexture::Get(layer)));
    for (const BenchSprite& object : scene.objects) {
        objects_.push_back(TSprite::Create(0, TTexture::Get(object.picture)));
        objectSpecs_.push_back(MakeDrawSpec(TVec2(object.x, object.y)));
    }
    particle_ = TTexture::Get(scene.particle);
    if (particles_ == EParticles::kEffect) {
        // The loop makes 63 steps of 16 ms, 1008 ms in all.
        effect_.Load(scene.effect);
        // Run for a second so that the effect is in its steady state.
        for (unsigned ms = 0; ms < 1000; ms += kFrameMs) effect_.Update(kFrameMs);
    }
    names_ = TTextGraphic::Create("q", 240, 60, 0, kFont, 16, TColor(1, 1, 0, 1));
    score_ = TTextGraphic::Create("Test text", 100, 100, 0, kFont, 18, TColor(0.1f, 0.1f, 0.2f, 1));
}

FrameworkFrame::~FrameworkFrame() {
    TTextGraphic::Destroy(names_);
    TTextGraphic::Destroy(score_);
}

void FrameworkFrame::Draw(int frame) {
    TDisplay* display = TDisplay::GetInstance();
    TRenderer* renderer = TRenderer::GetInstance();
    display->BeginFrame();
    const bool began = renderer->Begin2d();
    const TDrawSpec centred = MakeDrawSpec(TVec2(400, 300));
    for (const TSpriteRef& layer : layers_) layer->Draw(centred);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->Draw(objectSpecs_[i]);
    for (const BenchText& text : scene_.texts) {
        // Texts of one size share a graphic, so each must be drawn before the next SetText
        // replaces its words.
        TTextGraphic* graphic = text.size == 16 ? names_ : score_;
        graphic->SetText(text.text);
        graphic->Draw(TRect(TPoint(text.x, text.y), TPoint(0, text.y + text.size)));
    }
    if (particles_ == EParticles::kEffect) {
        effect_.Update(kFrameMs);
        effect_.Draw(TVec3(430, 300, 0));
    } else {
        renderer->SetBlendMode(TRenderer::kBlendAdditive);
        for (int i = 0; i < scene_.particleCount; ++i) {
            float x, y;
            scene_.ParticleAt(i, frame, x, y);
            particle_->DrawSprite(x, y);
        }
        // The renderer is shared, so leaving additive mode on would carry it into whatever is
        // drawn next.
        renderer->SetBlendMode(TRenderer::kBlendNormal);
    }
    // End2d is called only when Begin2d reported success, which keeps the pair balanced.
    if (began) renderer->End2d();
    display->Present();
}
