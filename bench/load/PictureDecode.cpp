// The baseline of the scene-load benchmark (bench/scene_load.py): the
// pictures named on the command line decoded one after another on one
// thread, as the game decodes them (PNG or JPEG to an ARGB8888 surface), and
// freed. Prints "decode N PICTURES MS" for each of `--loops` passes (default
// 5), MS the wall time of the whole pass.
#include "framework/render/PictureFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

int main(int argc, char** argv) {
    int loops = 5;
    std::vector<std::filesystem::path> pictures;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--loops") == 0 && i + 1 < argc) {
            loops = std::atoi(argv[++i]);
        } else {
            pictures.emplace_back(argv[i]);
        }
    }
    for (const auto& path : pictures) {
        SDL_Surface* surface = PictureFile::Load(path);
        if (!surface) {
            std::fprintf(stderr, "picture_decode: %s: %s\n", path.c_str(), SDL_GetError());
            return 1;
        }
        SDL_FreeSurface(surface);
    }
    for (int loop = 0; loop < loops; ++loop) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& path : pictures) SDL_FreeSurface(PictureFile::Load(path));
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("decode %d %zu %.2f\n", loop, pictures.size(), took.count());
    }
    return 0;
}
