/*
 * Loads pictures of the data folder, shares them between their holders and hands them to the
 * renderer. Get maps a name to a file, returns the live texture if the cache has one, and
 * otherwise takes the prefetched picture or decodes it on the spot. Impl::Device moves the pixels
 * to the renderer and then frees them if they can be read from a file again; Pixels does that
 * reading when they are needed later. Prefetch, CancelPrefetch and Get use the same normalised
 * path as key, so they must agree on it.
 */
#include "framework/render/Texture.h"

#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"
#include "framework/render/FramePrefixCache.h"
#include "framework/render/PictureDecodeQueue.h"
#include "framework/render/PictureDrawer.h"
#include "framework/render/PictureFile.h"
#include "framework/render/PictureTwin.h"
#include "framework/render/RenderDevice.h"
#include "framework/render/RoundPicture.h"
#include "framework/render/TextureImpl.h"

#include <boost/weak_ptr.hpp>

#include <cstring>
#include <unordered_map>

namespace {
// Loaded pictures by file, kept only while someone holds them.
std::unordered_map<std::string, boost::weak_ptr<TTexture>>& cache() {
    static std::unordered_map<std::string, boost::weak_ptr<TTexture>> value;
    return value;
}

// Each missing picture is reported once, not on every request.
void reportOnce(const std::string& name, const char* why) {
    WarnOnce("picture " + name, "picture " + name + ": " + why);
}

// A texture does not remove its cache entry when it goes, so entries left behind are swept here,
// each time Get has loaded a picture.
void dropExpired() {
    auto& entries = cache();
    for (auto it = entries.begin(); it != entries.end();) {
        it = it->second.expired() ? entries.erase(it) : std::next(it);
    }
}

// Smallest power of two that is not below `length`: 100 gives 128, and 128 stays 128.
int surfaceSide(int length) {
    int side = 1;
    while (side < length) side *= 2;
    return side;
}
}  // namespace

namespace {
uint64_t nextSerial() {
    static uint64_t pictures = 0;
    return ++pictures;
}
}  // namespace

// Without a file path the pixels cannot be read again, so Device keeps this surface.
TTexture::Impl::Impl(str n, SDL_Surface* s) : name(std::move(n)) { Take(s, 1, {}, PictureOpacity::Of(s, 1)); }

TTexture::Impl::Impl(str n, SDL_Surface* s, int pixelsPerLogical, std::filesystem::path from, PictureOpacity opacity)
    : name(std::move(n)) {
    Take(s, pixelsPerLogical, std::move(from), std::move(opacity));
}

TTexture::Impl::~Impl() {
    // A picture released right after it was drawn is drawn before it goes.
    if (heldBack > 0) FramePrefixCache::Get().Flush();
    device.Release();
    if (surface) SDL_FreeSurface(surface);
}

// Takes ownership of `s` but does not release an earlier surface, which Replace does first. Sizes
// are in logical pixels: 200 wide at density 2 counts as 100. A null surface gives size 0.
void TTexture::Impl::Take(SDL_Surface* s, int pixelsPerLogical, std::filesystem::path from, PictureOpacity opacity) {
    surface = s;
    density = pixelsPerLogical;
    decoded = std::move(from);
    width = s ? s->w / density : 0;
    height = s ? s->h / density : 0;
    opaque = opacity.opaque;
    alpha = std::move(opacity.alpha);
    // Another picture to the frame-start cache, which tells pictures apart by serial.
    serial = nextSerial();
    round = -1;
}

void TTexture::Impl::Replace(SDL_Surface* s, int pixelsPerLogical, std::filesystem::path from, PictureOpacity opacity) {
    // Draws still held back refer to the old picture, so they must go out before it is released.
    if (heldBack > 0) FramePrefixCache::Get().Flush();
    device.Release();
    if (surface) SDL_FreeSurface(surface);
    Take(s, pixelsPerLogical, std::move(from), std::move(opacity));
}

// The caller owns one reference to the result and must give it back with SDL_FreeSurface; null
// means there is no file or it could not be used.
SDL_Surface* TTexture::Impl::Pixels() const {
    if (surface) {
        ++surface->refcount;
        return surface;
    }
    if (decoded.empty()) return nullptr;
    SDL_Surface* again = PictureFile::Load(decoded);
    // The sizes and the alpha mask date from the earlier load, so a file of another size would no
    // longer match them.
    if (again && (again->w != width * density || again->h != height * density)) {
        SDL_FreeSurface(again);
        SDL_SetError("its size changed since it was loaded");
        return nullptr;
    }
    return again;
}

SDL_Texture* TTexture::Impl::Device() {
    if (!surface && !IsEmpty() && RenderDevice::Renderer() && !device.IsCurrent()) {
        // A remade renderer needs the pixels again.
        surface = Pixels();
        if (!surface) reportOnce(decoded.string(), SDL_GetError());
    }
    SDL_Texture* texture = device.Get(surface);
    // Pixels are dropped only once the device copy exists; otherwise they stay for the next
    // attempt.
    if (texture && surface && !decoded.empty()) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return texture;
}

TTexture::TTexture(Impl* impl) : impl_(impl) {}
TTexture::~TTexture() { delete impl_; }

namespace {
std::optional<std::filesystem::path> findPicture(const str& name) {
    return DataPaths::FindWithExtensions(name, {".png", ".jpg", ".svg"});
}
}  // namespace

bool TTexture::Exists(const str& name) { return findPicture(name).has_value(); }

namespace {
// The twin to draw instead of the picture at the renderer's scale, if any.
std::optional<std::filesystem::path> findTwin(const str& name, const std::filesystem::path& picture) {
    // Below scale 2 the picture itself is always used.
    if (RenderDevice::PictureScale() < 2) return std::nullopt;
    return DataPaths::Find(PictureTwin::Name(name, picture));
}

void reportTwinProblem(const PictureDecodeQueue::Decoded& decoded) {
    if (!decoded.problem.empty()) WarnOnce("twin " + decoded.problem, decoded.problem);
}
}  // namespace

namespace {
// Different spellings of a path, such as "a/./b.png" and "a/b.png", must lead to one entry.
std::string cacheKey(const std::filesystem::path& path) { return path.lexically_normal().string(); }

bool isLoaded(const std::string& key) {
    const auto found = cache().find(key);
    return found != cache().end() && !found->second.expired();
}
}  // namespace

void TTexture::Prefetch(const str& name) {
    const auto path = findPicture(name);
    if (path && !isLoaded(cacheKey(*path))) PictureDecodeQueue::Get().Request(cacheKey(*path), findTwin(name, *path));
}

void TTexture::CancelPrefetch(const str& name) {
    if (const auto path = findPicture(name)) PictureDecodeQueue::Get().Cancel(cacheKey(*path));
}

// The result is never null: a missing or unreadable picture gives an empty texture. That one is
// not cached, so a later call looks for the file again. The unnamed argument is ignored.
TTextureRef TTexture::Get(const str& name, int) {
    const auto path = findPicture(name);
    if (!path) {
        reportOnce(name.std(), "not found");
        return TTextureRef(new TTexture(new Impl(name, nullptr)));
    }
    const std::string key = cacheKey(*path);
    auto& entries = cache();
    if (auto found = entries.find(key); found != entries.end()) {
        if (TTextureRef shared = found->second.lock()) return shared;
    }
    std::optional<PictureDecodeQueue::Decoded> decoded = PictureDecodeQueue::Get().Take(key);
    if (!decoded) decoded = PictureDecodeQueue::Decode(key, findTwin(name, *path));
    reportTwinProblem(*decoded);
    SDL_Surface* surface = decoded->surface;
    if (!surface) {
        reportOnce(key, decoded->error.c_str());
        return TTextureRef(new TTexture(new Impl(name, nullptr)));
    }
    TTextureRef texture(
        new TTexture(new Impl(name, surface, decoded->density, decoded->file, std::move(decoded->opacity))));
    // This is the path found for the name, not that of a twin, so that ReloadLive can choose
    // between them anew.
    texture->impl_->file = key;
    // Made on the renderer now, while the game is loading, rather than on the
    // first frame that shows it.
    texture->impl_->Device();
    dropExpired();
    entries[key] = texture;
    return texture;
}

// Swaps the pixels inside each live texture, so its holders keep their references and see the new
// picture. The twin is looked up again for the current picture scale.
void TTexture::Impl::ReloadLive() {
    for (auto& [key, weak] : cache()) {
        const TTextureRef texture = weak.lock();
        if (!texture) continue;
        Impl& impl = *texture->GetImpl();
        PictureDecodeQueue::Decoded decoded = PictureDecodeQueue::Decode(impl.file, findTwin(impl.name, impl.file));
        reportTwinProblem(decoded);
        // A file gone since it was loaded leaves the picture as it was.
        if (!decoded.surface) continue;
        impl.Replace(decoded.surface, decoded.density, decoded.file, std::move(decoded.opacity));
        impl.Device();
    }
}

TTextureRef TTexture::GetSimple(const str& name) { return Get(name, 0); }

TTextureRef TTexture::CreateFromPixels(const str& name, int width, int height, const unsigned char* rgba) {
    SDL_Surface* surface = nullptr;
    if (width > 0 && height > 0 && rgba) {
        // This surface only wraps the caller's memory, four bytes per pixel with no row padding.
        // The conversion makes the copy, so `rgba` need not outlive the call.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                                 width * 4, SDL_PIXELFORMAT_RGBA32);
        if (source) {
            surface = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(source);
        }
    }
    return TTextureRef(new TTexture(new Impl(name, surface)));
}

int TTexture::GetWidth() const { return impl_->Width(); }
int TTexture::GetHeight() const { return impl_->Height(); }
bool TTexture::IsEmpty() const { return impl_->IsEmpty(); }
int TTexture::GetSurfaceWidth() const { return IsEmpty() ? 0 : surfaceSide(impl_->Width()); }
int TTexture::GetSurfaceHeight() const { return IsEmpty() ? 0 : surfaceSide(impl_->Height()); }
const str& TTexture::GetName() const { return impl_->name; }

// Coordinates are logical pixels, and anything outside counts as transparent, which also covers
// empty pictures. The mask holds one byte per pixel, row by row: with width 100, (5, 2) reads
// index 205.
int TTexture::GetAlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= impl_->Width() || y >= impl_->Height()) return 0;
    if (impl_->opaque) return 255;
    return impl_->alpha[static_cast<std::size_t>(y) * impl_->Width() + x];
}

bool TTexture::LooksRound() const {
    // Worked out once and kept until Take resets it, since it may mean reading the file again.
    if (impl_->round < 0) {
        SDL_Surface* pixels = impl_->Pixels();
        impl_->round = RoundPicture::LooksRound(pixels) ? 1 : 0;
        if (pixels) SDL_FreeSurface(pixels);
    }
    return impl_->round == 1;
}

// One scale serves both axes, so proportions are kept; the unnamed last argument is ignored.
void TTexture::DrawSprite(float x, float y, float opacity, float scale, float rotation, int) {
    const TMat3 transform = TMat3::Translation(x, y) * TMat3::Rotation(rotation) * TMat3::Scaling(scale, scale);
    PictureDrawer::Draw(*impl_, transform, opacity, TColor(1, 1, 1, 1), -1);
}
