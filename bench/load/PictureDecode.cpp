// The baseline of the scene-load benchmark (bench/scene_load.py): the
// pictures named on the command line decoded one after another on one
// thread, as the game decodes them (PNG or JPEG to an ARGB8888 surface), and
// freed. Prints "decode N PICTURES MS CPU" for each of `--loops` passes
// (default 5): the real time of the whole pass and the processor time its
// thread spent.
#include "framework/render/PictureFile.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}
}  // namespace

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
        const double startCpu = threadCpuMs();
        for (const auto& path : pictures) SDL_FreeSurface(PictureFile::Load(path));
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("decode %d %zu %.2f %.2f\n", loop, pictures.size(), took.count(), threadCpuMs() - startCpu);
    }
    return 0;
}
