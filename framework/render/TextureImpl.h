#pragma once
// What a texture holds: the decoded picture (kept for hit tests and for
// making a renderer texture whenever a display is open) and its renderer copy.
#include "framework/render/DeviceTexture.h"
#include "framework/render/Texture.h"

#include <SDL.h>

#include <cstdint>


struct TTexture::Impl {
    str name;
    SDL_Surface* surface = nullptr;  // ARGB8888; null for an empty texture
    bool opaque = false;             // every pixel fully opaque
    uint64_t serial;                 // tells pictures apart even at a reused address
    int round = -1;                  // LooksRound, found on first use (-1: not yet)
    int heldBack = 0;                // draws of it waiting in the frame's start
    DeviceTexture device;

    Impl(str n, SDL_Surface* s);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    int Width() const { return surface ? surface->w : 0; }
    int Height() const { return surface ? surface->h : 0; }
    SDL_Texture* Device() { return device.Get(surface); }
};
