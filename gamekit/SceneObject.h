#pragma once
// A positioned picture of a scene or a puzzle: a hidden object, a movable
// piece, a decoration. It can be hit-tested against its picture's opacity,
// plays the found animation (two pulses, then gone) and the hint glow, and
// can load its picture later, when it is needed. Copies share the sprite.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/DrawSpec.h"
#include "framework/render/Sprite.h"

class SceneObject {
public:
    enum EState { kShown = 0, kFoundAnimation = 2, kGone = 3 };

    static constexpr int kFoundDuration = 1000;
    static constexpr int kGlowDuration = 2000;

    // The opacity (0-255) a pixel needs for a hit; one value for every object.
    static void SetAlphaThreshold(int value);

    // Picture scale of the found animation after `foundTime` ms: a triangle
    // between 1 and 1.5 with a period of 500 ms.
    static float FoundScale(int foundTime);
    // Scale of the glow picture after `glowTime` ms: between 1 and 1.3, one
    // beat per second.
    static float GlowScale(int glowTime);

    // Back to shown, not found, not listed, glow off; keeps the picture,
    // place, name, files and points.
    void Reset();

    void Load(const str& file);
    void SetDeferredFile(const str& file) { deferredFile_ = file; }
    const str& GetDeferredFile() const { return deferredFile_; }
    // Loads the deferred picture once; false when there is none (left).
    bool LoadDeferred();

    void SetPosition(float x, float y);
    const TDrawSpec& GetTransform() const { return transform_; }
    TVec2 GetPosition() const { return transform_.translation; }
    TSpriteRef GetSprite() const { return sprite_; }

    void SetName(const str& name) { name_ = name; }
    const str& GetName() const { return name_; }
    void SetPoints(int points) { points_ = points; }
    int GetPoints() const { return points_; }
    void SetListed(bool listed) { listed_ = listed; }
    bool IsListed() const { return listed_; }

    void MarkFound();
    bool IsFound() const { return found_; }
    int GetState() const { return state_; }
    void SetState(int state) { state_ = state; }
    bool IsAnimating() const { return state_ == kFoundAnimation; }
    bool IsGone() const { return state_ == kGone; }
    float GetScale() const { return scale_; }
    // True on the tick that ends the found animation (the object is gone).
    bool TickFound(int ms);

    void StartGlow();
    void StopGlow();
    void TickGlow(int ms);
    bool IsGlowing() const { return glowing_; }

    // Never for a found or gone object.
    bool HitTest(const TPoint& point) const;
    // The glow (when on), then the picture.
    void Draw();

private:
    void DrawGlow();

    int state_ = kShown;
    bool found_ = false;
    float scale_ = 1;
    int foundTime_ = 0;
    int points_ = 30;
    TSpriteRef sprite_;
    TDrawSpec transform_ = MakeDrawSpec(TVec2(0, 0));
    str name_;
    str deferredFile_;
    bool glowing_ = false;
    int glowTime_ = 0;
    bool listed_ = false;
};
