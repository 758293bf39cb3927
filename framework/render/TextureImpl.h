#pragma once
// What a texture holds: its logical size and opacity, kept for hit tests,
// and its renderer copy. A picture from a file keeps its decoded pixels only
// until the renderer has its copy (they are decoded again should the renderer
// be remade); one made in memory keeps them for good.
#include "framework/render/DeviceTexture.h"
#include "framework/render/PictureOpacity.h"
#include "framework/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>


struct TTexture::Impl {
    str name;
    std::filesystem::path file;      // the 1x picture file; empty for pictures made in memory
    std::filesystem::path decoded;   // the file the pixels came from: `file` or its twin
    SDL_Surface* surface = nullptr;  // ARGB8888 pixels while needed (see above)
    int width = 0, height = 0;       // logical size; 0 for an empty texture
    int density = 1;                 // pixels per logical pixel: 2 for a twin
    bool opaque = false;             // every pixel fully opaque
    std::vector<Uint8> alpha;        // opacity per logical pixel; empty when opaque
    uint64_t serial;                 // tells pictures apart even at a reused address
    int round = -1;                  // LooksRound, found on first use (-1: not yet)
    int heldBack = 0;                // draws of it waiting in the frame's start
    DeviceTexture device;

    // Takes the surface (null for an empty texture) made in memory.
    Impl(str n, SDL_Surface* s);
    // Takes the surface with `pixelsPerLogical` pixels per logical pixel,
    // decoded from `from`, and its opacity worked out where it was decoded.
    Impl(str n, SDL_Surface* s, int pixelsPerLogical, std::filesystem::path from, PictureOpacity opacity);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return width == 0; }
    SDL_Texture* Device();
    // The pixels, kept or decoded again: the caller frees them with
    // SDL_FreeSurface. Null for an empty texture or a file gone since.
    SDL_Surface* Pixels() const;
    // Takes another decoding of the same picture (at another scale).
    void Replace(SDL_Surface* decoded, int pixelsPerLogical, std::filesystem::path from, PictureOpacity opacity);

    // Every picture loaded from a file and held now is decoded again for the
    // renderer's picture scale, in place: handles to them stay valid.
    static void ReloadLive();

private:
    void Take(SDL_Surface* decoded, int pixelsPerLogical, std::filesystem::path from, PictureOpacity opacity);
};
