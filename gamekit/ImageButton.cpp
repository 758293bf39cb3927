/*
 * Runs a picture button as a small state machine in which current_ holds the normal, hover or
 * pressed sprite. Setup loads the sprites, label and sounds and must come first: without a current
 * sprite, presses, moves and drawing do nothing. A press selects the pressed sprite, and OnMouseUp
 * reports a click only if that sprite is still current and lies under the point. Refusing and
 * disabling are separate flags laid over these states.
 */
#include "gamekit/ImageButton.h"

#include "gamekit/GameFont.h"
#include "framework/data/StringTable.h"
#include "framework/render/Texture.h"

namespace {
const TColor kLabelColor(0.51f, 0.65f, 0.72f, 1);
const TPoint kLabelPosition(720, 555);
constexpr int kLabelSize = 24;
// A refusing button: its picture half faded and its label greyed.
constexpr float kRefusedOpacity = 0.5f;
const TColor kRefusedTint(0.55f, 0.55f, 0.55f, 1);
}  // namespace

ImageButton::~ImageButton() {
    if (label_) TTextGraphic::Destroy(label_);
}

void ImageButton::Setup(const str& normal, const str& pressed, const str& hover, const TVec2& position,
                        const str& labelId) {
    normal_ = TSprite::Create(0, TTexture::Get(normal));
    pressed_ = TSprite::Create(0, TTexture::Get(pressed));
    hover_ = TSprite::Create(0, TTexture::Get(hover));
    current_ = normal_;
    transform_ = MakeDrawSpec(position);
    // Setup may run again; the label is a raw pointer owned here, so the earlier graphic is
    // destroyed before it is replaced.
    if (label_) TTextGraphic::Destroy(label_);
    label_ = TTextGraphic::Create(TStringTable::GetInstance()->GetString(labelId), 250, 50, 0, kGameFont, kLabelSize,
                                  kLabelColor);
    hoverSound_ = TSound::Get("HiddenObject/Audio/Sfx/buttonrollover.ogg", true, TSound::kEffectsType);
    clickSound_ = TSound::Get("HiddenObject/Audio/Sfx/buttonclick.ogg", true, TSound::kEffectsType);
    refusedSound_ = TSound::Get("HiddenObject/Audio/Sfx/misclick.ogg", true, TSound::kEffectsType);
}

void ImageButton::SetRefusing(bool refusing) {
    refusing_ = refusing;
    // A lit button goes dark at once, because OnMouseMove ignores moves while refusing and would
    // leave it lit.
    if (refusing_ && current_ == hover_) current_ = normal_;
}

bool ImageButton::Hits(const TSpriteRef& sprite, const TPoint& point) const {
    return sprite && sprite->HitTest(point, transform_, 1, -1);
}

bool ImageButton::OnMouseDown(const TPoint& point) {
    if (!current_ || !Hits(current_, point)) return false;
    current_ = pressed_;
    return true;
}

bool ImageButton::OnMouseUp(const TPoint& point) {
    if (!enabled_ || !IsPressed() || !Hits(pressed_, point)) return false;
    // The state returns to normal, not hover, before the refusal test, so a refused click releases
    // the button too.
    current_ = normal_;
    if (refusing_) {
        if (refusedSound_) refusedSound_->Play(false);
        return false;
    }
    clickSound_->Play(false);
    return true;
}

void ImageButton::OnMouseMove(const TPoint& point) {
    if (!enabled_ || !current_ || refusing_) return;
    if (Hits(current_, point)) {
        if (current_ == normal_) {
            hoverSound_->Play(false);
            current_ = hover_;
        }
    } else {
        // This also drops a press: dragging off the button and back before the release gives no
        // click.
        current_ = normal_;
    }
}

void ImageButton::Draw() {
    if (!enabled_ || !current_) return;
    // A refusing button does not look pressed either.
    const TSpriteRef& face = refusing_ ? normal_ : current_;
    TDrawSpec spec = transform_;
    if (refusing_) spec.alpha = kRefusedOpacity;
    face->Draw(spec, -1);
    if (!label_) return;
    label_->SetColor(refusing_ ? kRefusedTint : kLabelColor);
    label_->Draw(kLabelPosition, kLabelSize, 1, 0, 1, TTextureRef());
}
