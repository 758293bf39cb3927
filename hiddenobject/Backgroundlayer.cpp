/*
 * Holds the picture as a sprite that Load replaces; Draw skips a missing sprite, and Update does
 * nothing here.
 */
#include "hiddenobject/Backgroundlayer.h"

#include "framework/render/DrawSpec.h"
#include "framework/render/Texture.h"

void Backgroundlayer::Load(const str& textureName) {
    sprite_ = TSprite::Create(0, TTexture::Get(textureName, 0));
}

void Backgroundlayer::Draw() {
    if (sprite_) sprite_->Draw(MakeDrawSpec(TVec2(400, 300), 1, 1, 0), -1);
}

void Backgroundlayer::Update(int) {}
