// Pictures decoded ahead on the picture thread give the pixels a decode on
// the game's thread gives, whichever state each is taken in.
#include "RenderTestSupport.h"

#include "framework/render/PictureDecodeQueue.h"
#include "framework/render/PictureFile.h"

#include <SDL.h>

#include <cstring>

using render_test::HeadlessTest;
using render_test::Rgba;

namespace {
class PictureDecodeQueueTest : public HeadlessTest {};

// Every pixel differs, with soft alpha, so that any difference in decoding
// or conversion shows.
void writeGradient(const std::filesystem::path& path, int w, int h) {
    render_test::WritePicture(path, w, h, [](int x, int y) {
        return Rgba{x * 7 % 256, y * 5 % 256, (x + y) % 256, 40 + (x * y) % 216};
    });
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    }
    return true;
}
}  // namespace

TEST_F(PictureDecodeQueueTest, DecodedAheadGivesThePixelsOfADecodeOnThisThread) {
    std::vector<std::filesystem::path> paths;
    for (const char* name : {"a.png", "b.jpg", "c.png", "d.png", "e.jpg", "f.png", "g.png", "h.jpg"}) {
        paths.push_back(data_ / name);
        writeGradient(paths.back(), 40 + 13 * static_cast<int>(paths.size()), 300);
    }
    for (const auto& path : paths) PictureDecodeQueue::Get().Request(path);
    // Taken at once and in turn: some still queued, one being decoded, some done.
    for (const auto& path : paths) {
        const auto ahead = PictureDecodeQueue::Get().Take(path);
        ASSERT_TRUE(ahead && ahead->surface) << path;
        SDL_Surface* here = PictureFile::Load(path);
        EXPECT_TRUE(samePixels(ahead->surface, here)) << path;
        SDL_FreeSurface(here);
        SDL_FreeSurface(ahead->surface);
        EXPECT_FALSE(PictureDecodeQueue::Get().Take(path)) << path << " is taken once";
    }
}
