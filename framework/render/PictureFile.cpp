/*
 * Decodes picture files to ARGB8888 surfaces and finds a file's size as cheaply as it can.
 * ReadSize picks a header reader by the first byte; when that reader returns nothing, or the byte
 * fits neither format, the file is decoded in full just for its size. A size taken from a header
 * therefore does not prove that Load will succeed.
 */
#include "framework/render/PictureFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

// Consumes its argument: the same pointer comes back when the format already fits, otherwise the
// original is freed even if converting failed. Null passes through, so Load can hand on a failed
// IMG_Load.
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

namespace {
using Size = std::optional<std::pair<int, int>>;

int bigEndian(const unsigned char* bytes, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) value = value * 256 + bytes[i];
    return value;
}

// After the 8-byte signature come a 4-byte length and the type IHDR, so the width starts at byte
// 16 and the height at 20.
Size pngSize(std::ifstream& file) {
    std::array<unsigned char, 24> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head.begin()) || std::string(head.begin() + 12, head.begin() + 16) != "IHDR") {
        return std::nullopt;
    }
    return std::make_pair(bigEndian(&head[16], 4), bigEndian(&head[20], 4));
}

// The size sits in the first start-of-frame segment (markers C0 to CF but
// for C4, C8 and CC, which are tables).
Size jpegSize(std::ifstream& file) {
    unsigned char marker[4];
    if (!file.read(reinterpret_cast<char*>(marker), 2) || marker[0] != 0xff || marker[1] != 0xd8) return std::nullopt;
    while (file.read(reinterpret_cast<char*>(marker), 4)) {
        if (marker[0] != 0xff) return std::nullopt;
        const int kind = marker[1], length = bigEndian(&marker[2], 2);
        if (kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc) {
            unsigned char frame[5];
            if (!file.read(reinterpret_cast<char*>(frame), 5)) return std::nullopt;
            // The frame holds one precision byte, then height, then width, so the pair is put in
            // width-first order here; bytes 03 20 read as 800.
            return std::make_pair(bigEndian(&frame[3], 2), bigEndian(&frame[1], 2));
        }
        // The length counts its own two bytes, which are already read: 16 skips 14 more. Below 2
        // the seek would go backwards.
        if (length < 2) return std::nullopt;
        file.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::pair<int, int>> PictureFile::ReadSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    unsigned char first = 0;
    file.read(reinterpret_cast<char*>(&first), 1);
    file.seekg(0);
    if (first == 0x89) {
        if (const Size size = pngSize(file)) return size;
    } else if (first == 0xff) {
        if (const Size size = jpegSize(file)) return size;
    }
    SDL_Surface* decoded = IMG_Load(path.string().c_str());
    if (!decoded) return std::nullopt;
    const auto size = std::make_pair(decoded->w, decoded->h);
    SDL_FreeSurface(decoded);
    return size;
}
