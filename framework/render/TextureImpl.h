#pragma once
// What a texture holds: the decoded picture (kept for hit tests and for
// making a renderer texture whenever a display is open) and its renderer copy.
#include "framework/render/DeviceTexture.h"
#include "framework/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>


struct TTexture::Impl {
    str name;
    std::filesystem::path file;      // the 1x picture file; empty for pictures made in memory
    SDL_Surface* surface = nullptr;  // ARGB8888; null for an empty texture
    int density = 1;                 // surface pixels per logical pixel: 2 for a twin
    bool opaque = false;             // every pixel fully opaque
    uint64_t serial;                 // tells pictures apart even at a reused address
    int round = -1;                  // LooksRound, found on first use (-1: not yet)
    int heldBack = 0;                // draws of it waiting in the frame's start
    DeviceTexture device;

    Impl(str n, SDL_Surface* s);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Logical size.
    int Width() const { return surface ? surface->w / density : 0; }
    int Height() const { return surface ? surface->h / density : 0; }
    SDL_Texture* Device() { return device.Get(surface); }
    // Takes another decoding of the same picture (at another scale).
    void Replace(SDL_Surface* decoded, int pixelsPerLogical);

    // Every picture loaded from a file and held now is decoded again for the
    // renderer's picture scale, in place: handles to them stay valid.
    static void ReloadLive();
};
