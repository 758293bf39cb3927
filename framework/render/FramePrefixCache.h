#pragma once
// Draws a frame's unchanging start once instead of every frame. A scene
// starts each frame with the same full-screen layers, which the software
// renderer blends pixel by pixel. The large pictures and fills a frame begins
// with are held back; when they turn out the same as the previous frame's,
// one copy of their stored composite replaces them. Every other drawing call
// flushes what is held back first, so the order of drawing never changes.
#include "framework/core/Mat3.h"
#include "framework/render/TextureImpl.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

class FramePrefixCache {
public:
    static FramePrefixCache& Get();

    // The display starts a frame on `target` (its size is the screen's).
    void BeginFrame(SDL_Texture* target, int width, int height);
    // Takes a picture draw into the held-back start of the frame; false when
    // the caller must flush and draw it now.
    bool TakePicture(TTexture::Impl& picture, const TMat3& transform, SDL_Color modulation, SDL_BlendMode blend);
    bool TakeFill(const SDL_Rect& area, SDL_Color color, SDL_BlendMode blend);
    // Draws what is held back (or its stored composite) and ends the start of
    // the frame.
    void Flush();
    // The display closed: the stored composite went with its renderer.
    void Forget();

private:
    struct Step {
        uint64_t picture = 0;  // serial of the picture; 0 for a fill
        float m[6] = {};
        SDL_Rect area = {};
        SDL_Color color = {};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        bool operator==(const Step& o) const;
    };
    bool Large(float area) const { return area * 4 >= static_cast<float>(width_) * height_; }
    void Replay(SDL_Renderer* renderer);
    void Store(SDL_Renderer* renderer);

    bool collecting_ = false;
    SDL_Texture* target_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Step> steps_;
    std::vector<TTexture::Impl*> pictures_;  // held back, one per step (null for fills)
    std::vector<Step> previous_;             // the start of the previous frame
    std::vector<Step> stored_;               // what `composite_` holds
    SDL_Texture* composite_ = nullptr;
    unsigned generation_ = 0;
};
