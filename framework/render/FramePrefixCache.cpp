/*
 * Records the picture draws and fills a frame opens with, then draws them together, taking the
 * repeated part from a stored texture. BeginFrame starts the recording, TakePicture and TakeFill
 * append to steps_ and pictures_ in parallel, and Flush compares steps_ with stored_ and
 * previous_, draws and ends the recording. Until the next BeginFrame the two Take methods then
 * refuse, and callers draw directly. composite_ can be used only while stored_ describes it and
 * generation_ matches the current renderer.
 */
#include "framework/render/FramePrefixCache.h"

#include "framework/render/PictureDrawer.h"
#include "framework/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

FramePrefixCache& FramePrefixCache::Get() {
    static FramePrefixCache instance;
    return instance;
}

bool FramePrefixCache::Step::operator==(const Step& o) const {
    // Compared exactly, so the slightest move ends the shared run at this step.
    for (int i = 0; i < 6; ++i) {
        if (m[i] != o.m[i]) return false;
    }
    return picture == o.picture && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
           rect.h == o.rect.h && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
           color.a == o.color.a && blend == o.blend;
}

void FramePrefixCache::BeginFrame(SDL_Texture* target, int width, int height) {
    // Steps still held from the last frame are drawn first, while target_, width_ and height_ are
    // still that frame's.
    Flush();
    collecting_ = true;
    target_ = target;
    width_ = width;
    height_ = height;
}

bool FramePrefixCache::TakePicture(TTexture::Impl& picture, const TMat3& transform, SDL_Color modulation,
                                   SDL_BlendMode blend) {
    if (!collecting_) return false;
    const float det = transform.m[0][0] * transform.m[1][1] - transform.m[0][1] * transform.m[1][0];
    Step step;
    // The determinant is the factor by which the transform changes areas, whatever the rotation: a
    // 100 by 50 picture at scale 2 has determinant 4 and covers 20000 pixels.
    step.area = std::fabs(det) * static_cast<float>(picture.Width()) * static_cast<float>(picture.Height());
    // Steps outlive the frame in previous_ and stored_, so they carry the serial; the pointer goes
    // to pictures_, which is emptied at the flush.
    step.picture = picture.serial;
    const float m[6] = {transform.m[0][0], transform.m[0][1], transform.m[0][2],
                        transform.m[1][0], transform.m[1][1], transform.m[1][2]};
    std::copy(m, m + 6, step.m);
    step.color = modulation;
    step.blend = blend;
    steps_.push_back(step);
    pictures_.push_back(&picture);
    // Counted once per step, so a picture taken twice is held twice. Flush and Forget undo it step
    // by step.
    ++picture.heldBack;
    return true;
}

bool FramePrefixCache::TakeFill(const SDL_Rect& area, SDL_Color color, SDL_BlendMode blend) {
    if (!collecting_) return false;
    Step step;
    step.area = static_cast<float>(area.w) * static_cast<float>(area.h);
    step.rect = area;
    step.color = color;
    step.blend = blend;
    steps_.push_back(step);
    pictures_.push_back(nullptr);
    return true;
}

void FramePrefixCache::Flush() {
    if (!collecting_) return;
    // Cleared before drawing, so a nested Flush would return at once and nothing could be added to
    // steps_ during the replay.
    collecting_ = false;
    SDL_Renderer* renderer = RenderDevice::Renderer();
    // The whole stored run must match. If four of five stored steps agree, the composite is
    // useless, because the fifth is already painted into it.
    const bool fromStored = renderer && composite_ && generation_ == RenderDevice::Generation() &&
                            !stored_.empty() && SameStart(stored_) == stored_.size();
    // With no steps at all CoversFrame is false, so an empty start still clears the frame.
    if (renderer && !fromStored && !CoversFrame(0)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    if (renderer && !steps_.empty()) {
        size_t drawn = 0;
        if (fromStored) {
            SDL_RenderCopy(renderer, composite_, nullptr, nullptr);
            drawn = stored_.size();
        }
        // Stored once the same run has begun two frames in a row, so that a
        // start that changes every frame costs no copies; a stored run that
        // has grown is stored again.
        const size_t same = SameStart(previous_);
        if (same > drawn && WorthStoring(same)) {
            // Store copies from the target, so the target must hold exactly the first `same`
            // steps. With 3 stored and 5 shared, the composite supplies 0 to 2, this draws 3 and
            // 4, and all five are stored. If storing fails, the steps are on the target anyway.
            Replay(renderer, drawn, same);
            Store(renderer, same);
            drawn = same;
        }
        Replay(renderer, drawn, steps_.size());
    }
    // Released only now, since Replay and CoversFrame use the pictures.
    for (TTexture::Impl* picture : pictures_) {
        if (picture) --picture->heldBack;
    }
    previous_.swap(steps_);
    steps_.clear();
    pictures_.clear();
}

bool FramePrefixCache::CoversFrame(size_t i) const {
    // A blended picture would let the previous frame show through, so it does not count as
    // covering.
    if (i >= steps_.size() || !pictures_[i] || steps_[i].blend != SDL_BLENDMODE_NONE) return false;
    const Step& step = steps_[i];
    if (step.m[1] != 0 || step.m[3] != 0 || step.m[0] <= 0 || step.m[4] <= 0) return false;
    // Placed as PictureDrawer places it, snapped to whole pixels.
    const float w = static_cast<float>(pictures_[i]->Width()) * step.m[0];
    const float h = static_cast<float>(pictures_[i]->Height()) * step.m[4];
    // The transform places the picture's centre: an 800 by 600 picture at scale 1 centred on (400,
    // 300) gets left and top 0 and just covers an 800 by 600 frame.
    const float left = std::floor(step.m[2] - w * 0.5f + 0.5f), top = std::floor(step.m[5] - h * 0.5f + 0.5f);
    return left <= 0 && top <= 0 && left + w >= static_cast<float>(width_) && top + h >= static_cast<float>(height_) &&
           pictures_[i]->Device() != nullptr;
}

bool FramePrefixCache::WorthStoring(size_t count) const {
    // One picture copied as it is costs what copying the composite would.
    if (count == 1 && steps_[0].blend == SDL_BLENDMODE_NONE) return false;
    float area = 0;
    // Overlaps are counted twice: on an 800 by 600 frame the limit is 120000 pixels, which two
    // steps of 60000 reach even when one lies over the other.
    for (size_t i = 0; i < count; ++i) area += steps_[i].area;
    return area * 4 >= static_cast<float>(width_) * static_cast<float>(height_);
}

size_t FramePrefixCache::SameStart(const std::vector<Step>& other) const {
    size_t same = 0;
    while (same < steps_.size() && same < other.size() && steps_[same] == other[same]) ++same;
    return same;
}

void FramePrefixCache::Replay(SDL_Renderer* renderer, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const Step& step = steps_[i];
        if (pictures_[i]) {
            TMat3 m;
            m.m[0][0] = step.m[0];
            m.m[0][1] = step.m[1];
            m.m[0][2] = step.m[2];
            m.m[1][0] = step.m[3];
            m.m[1][1] = step.m[4];
            m.m[1][2] = step.m[5];
            PictureDrawer::Execute(*pictures_[i], m, step.color, step.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, step.blend);
            SDL_SetRenderDrawColor(renderer, step.color.r, step.color.g, step.color.b, step.color.a);
            SDL_RenderFillRect(renderer, &step.rect);
        }
    }
}

void FramePrefixCache::Store(SDL_Renderer* renderer, size_t count) {
    if (!target_) return;
    if (!composite_ || generation_ != RenderDevice::Generation()) {
        const int scale = RenderDevice::PictureScale();
        composite_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_ * scale,
                                       height_ * scale);
        generation_ = RenderDevice::Generation();
        if (!composite_) return;
        // The copy must replace every pixel, because Flush does not clear the frame before using
        // the composite.
        SDL_SetTextureBlendMode(composite_, SDL_BLENDMODE_NONE);
    }
    // A texture cannot be read while it is the render target, so the target is switched for the
    // copy and put back for the remaining steps.
    RenderDevice::SetTarget(composite_);
    SDL_RenderCopy(renderer, target_, nullptr, nullptr);
    RenderDevice::SetTarget(target_);
    // Set only after the copy, so stored_ always describes what the composite holds.
    stored_.assign(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(count));
}

void FramePrefixCache::Forget() {
    collecting_ = false;
    steps_.clear();
    for (TTexture::Impl* picture : pictures_) {
        if (picture) --picture->heldBack;
    }
    pictures_.clear();
    previous_.clear();
    stored_.clear();
    composite_ = nullptr;  // freed with its renderer
    target_ = nullptr;
}

void FramePrefixCache::DropStored() {
    // A texture of an earlier generation went with its renderer, so only its pointer is dropped.
    if (composite_ && generation_ == RenderDevice::Generation() && RenderDevice::Renderer()) {
        SDL_DestroyTexture(composite_);
    }
    composite_ = nullptr;
    stored_.clear();
    previous_.clear();
}
