#pragma once
// A drawable instance of a texture with a transform of its own.
#include "framework/core/Geometry.h"
#include "framework/core/Mat3.h"
#include "framework/render/DrawSpec.h"
#include "framework/render/Texture.h"

#include <boost/shared_ptr.hpp>

class TSprite;
typedef boost::shared_ptr<TSprite> TSpriteRef;

class TSprite {
public:
    // `layer` is reserved (0).
    static TSpriteRef Create(int layer, TTextureRef texture);

    TTextureRef GetTexture() const { return texture_; }
    void SetTexture(TTextureRef texture) { texture_ = texture; }

    // The sprite's own transform, applied before the draw spec's.
    TMat3& GetMatrix() { return matrix_; }
    void SetMatrix(const TMat3& m) { matrix_ = m; }

    // `depth` is reserved (-1).
    void Draw(const TDrawSpec& spec, int depth = -1);
    // True when `point` lies on a pixel whose opacity (0-255) is at least
    // `alphaThreshold` with the sprite drawn as `spec`.
    bool HitTest(const TPoint& point, const TDrawSpec& spec, int alphaThreshold, int depth = -1) const;
    // Screen rectangle covered by the sprite drawn as `spec`.
    TRect GetRect(const TDrawSpec& spec, int depth = -1) const;

    TMat3 GetTransform(const TDrawSpec& spec) const;

private:
    TTextureRef texture_;
    TMat3 matrix_;
};
