#pragma once
// Draws a frame's unchanging start once instead of every frame. A scene
// starts each frame with the same layers and objects, which the software
// renderer blends pixel by pixel. The pictures and fills a frame begins with
// are held back; the longest run of them that the previous frame began with
// too is drawn once and stored, and while later frames begin with the same
// run, one copy of the stored composite replaces it. Every other drawing
// call (text, geometry, a change of target) flushes what is held back first,
// so the order of drawing never changes. The frame is cleared to black when
// the first of them is drawn, unless what comes first covers it whole (an
// opaque picture over the screen, or the stored composite).
#include "framework/core/Mat3.h"
#include "framework/render/TextureImpl.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

class FramePrefixCache {
public:
    static FramePrefixCache& Get();

    // The display starts a frame on `target` (the screen's logical size times
    // the picture scale).
    void BeginFrame(SDL_Texture* target, int width, int height);
    // Takes a picture draw into the held-back start of the frame; false when
    // the caller must flush and draw it now (no frame is being started).
    bool TakePicture(TTexture::Impl& picture, const TMat3& transform, SDL_Color modulation, SDL_BlendMode blend);
    bool TakeFill(const SDL_Rect& area, SDL_Color color, SDL_BlendMode blend);
    // Draws what is held back (or its stored composite) and ends the start of
    // the frame.
    void Flush();
    // The display closed: the stored composite went with its renderer.
    void Forget();
    // The picture scale changed: the stored composite is of the old size.
    void DropStored();

private:
    struct Step {
        uint64_t picture = 0;  // serial of the picture; 0 for a fill
        float m[6] = {};
        SDL_Rect rect = {};  // of a fill
        SDL_Color color = {};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        float area = 0;  // pixels covered (not compared)
        bool operator==(const Step& o) const;
    };
    // Whether step `i` is an opaque picture drawn upright over the whole frame.
    bool CoversFrame(size_t i) const;
    // A run covering less than a quarter of the screen is cheaper drawn than
    // copied, and so is a single picture drawn without blending.
    bool WorthStoring(size_t count) const;
    size_t SameStart(const std::vector<Step>& other) const;
    void Replay(SDL_Renderer* renderer, size_t from, size_t to);
    void Store(SDL_Renderer* renderer, size_t count);

    bool collecting_ = false;
    SDL_Texture* target_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Step> steps_;
    std::vector<TTexture::Impl*> pictures_;  // held back, one per step (null for fills)
    std::vector<Step> previous_;             // the start of the previous frame
    std::vector<Step> stored_;               // the run `composite_` holds
    SDL_Texture* composite_ = nullptr;
    unsigned generation_ = 0;
};
