#pragma once
// Decoding picture files into surfaces the renderer draws fastest.
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace PictureFile {
// The picture as an ARGB8888 surface, or null with SDL's reason in SDL_GetError.
SDL_Surface* Load(const std::filesystem::path& path);
// Converts any surface to ARGB8888 (taking ownership); null on failure.
SDL_Surface* ToArgb(SDL_Surface* surface);
// Width and height of a picture file, read from its header where the format
// keeps them there (PNG, JPEG), else by decoding it; nothing when it is no
// picture.
std::optional<std::pair<int, int>> ReadSize(const std::filesystem::path& path);
// True when every pixel of an ARGB8888 surface has alpha 255.
bool IsOpaque(const SDL_Surface* surface);
}  // namespace PictureFile
