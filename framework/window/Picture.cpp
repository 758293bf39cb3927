/*
 * Holds a picture's name and fetches its texture the first time anything asks for it, then keeps
 * the result until the name changes.
 */
#include "framework/window/Picture.h"

void TPicture::SetName(const str& name) {
    // Setting the same name again keeps the loaded texture.
    if (name == name_) return;
    name_ = name;
    texture_.reset();
    loaded_ = false;
}

TTextureRef TPicture::Texture() {
    if (!loaded_ && !name_.empty()) texture_ = TTexture::Get(name_);
    // Set even when there is no texture, so a picture that failed is not looked up again at every
    // draw.
    loaded_ = true;
    return texture_;
}

bool TPicture::IsDrawable() {
    const TTextureRef texture = Texture();
    return texture && !texture->IsEmpty();
}

// IsDrawable has to run first, as it is what fills texture_.
int TPicture::GetWidth() { return IsDrawable() ? texture_->GetWidth() : 0; }

int TPicture::GetHeight() { return IsDrawable() ? texture_->GetHeight() : 0; }

TTextureRef TPicture::GetTexture() { return IsDrawable() ? texture_ : TTextureRef(); }

bool TPicture::Draw(const TPoint& centre, float alpha) {
    if (!IsDrawable()) return false;
    texture_->DrawSprite(static_cast<float>(centre.x), static_cast<float>(centre.y), alpha);
    return true;
}
