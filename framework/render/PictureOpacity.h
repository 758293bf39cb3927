#pragma once
// What hit tests need of a picture once its pixels are gone: whether it is
// opaque, and else the opacity of each logical pixel. Worked out where the
// picture is decoded (a picture thread), so that the game's thread only
// uploads it.
#include <SDL.h>

#include <vector>

struct PictureOpacity {
    bool opaque = false;       // every pixel fully opaque
    std::vector<Uint8> alpha;  // per logical pixel, row by row; empty when opaque

    // Of an ARGB8888 surface (or none) with `density` pixels per logical
    // pixel: a logical pixel gets the mean of the pixels it covers, as the
    // 1x picture is (near enough) its twin halved.
    static PictureOpacity Of(const SDL_Surface* surface, int density);
};
