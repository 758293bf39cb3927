#include "framework/render/PictureFile.h"

#include <SDL_image.h>

SDL_Surface* PictureFile::ToArgb(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* PictureFile::Load(const std::filesystem::path& path) {
    return ToArgb(IMG_Load(path.string().c_str()));
}

bool PictureFile::IsOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0xff) return false;
        }
    }
    return true;
}
