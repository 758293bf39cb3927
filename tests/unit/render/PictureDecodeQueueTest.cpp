// Pictures decoded ahead on the picture threads give the pixels and opacity
// a decode on the game's thread gives, whichever state each is taken in; the
// threads start them in the order asked, and a cancelled one is not handed
// out.
#include "RenderTestSupport.h"

#include "framework/render/PictureDecodeQueue.h"
#include "framework/render/PictureFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#ifdef __linux__
#include <sched.h>
#endif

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

std::vector<std::filesystem::path> writeGradients(const std::filesystem::path& folder, int count) {
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(folder / ("p" + std::to_string(i) + (i % 3 == 1 ? ".jpg" : ".png")));
        writeGradient(paths.back(), 40 + 13 * i, 300);
    }
    return paths;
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
        const PictureDecodeQueue::Decoded here = PictureDecodeQueue::Decode(path, std::nullopt);
        EXPECT_TRUE(samePixels(ahead->surface, here.surface)) << path;
        EXPECT_EQ(ahead->opacity.opaque, here.opacity.opaque) << path;
        EXPECT_EQ(ahead->opacity.alpha, here.opacity.alpha) << path;
        SDL_FreeSurface(here.surface);
        SDL_FreeSurface(ahead->surface);
        EXPECT_FALSE(PictureDecodeQueue::Get().Take(path)) << path << " is taken once";
    }
}

TEST_F(PictureDecodeQueueTest, ThreadsStartThePicturesInTheOrderAsked) {
    PictureDecodeQueue& queue = PictureDecodeQueue::Get();
    queue.Stop();
    const auto paths = writeGradients(data_, 16);
    ASSERT_LE(paths.size(), PictureDecodeQueue::kStartedKept);
    for (const auto& path : paths) queue.Request(path);
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        const auto taken = queue.Take(*it);
        ASSERT_TRUE(taken && taken->surface) << *it;
        SDL_FreeSurface(taken->surface);
    }
    // Those the game's thread took before their turn were decoded there; the
    // threads started the others in the order asked.
    const auto started = queue.Started();
    std::vector<std::size_t> order;
    for (const auto& path : started) {
        order.push_back(static_cast<std::size_t>(std::find(paths.begin(), paths.end(), path) - paths.begin()));
    }
    EXPECT_FALSE(started.empty());
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_TRUE(std::adjacent_find(order.begin(), order.end()) == order.end()) << "each started once";
    EXPECT_TRUE(std::none_of(order.begin(), order.end(), [&](std::size_t i) { return i >= paths.size(); }));
}

TEST_F(PictureDecodeQueueTest, ACancelledPictureIsNotHandedOutWhateverItsState) {
    PictureDecodeQueue& queue = PictureDecodeQueue::Get();
    const auto paths = writeGradients(data_, 12);
    for (const auto& path : paths) queue.Request(path);
    // The first ones are being decoded or done by now, the last still queued.
    for (std::size_t i = 0; i < paths.size(); i += 2) queue.Cancel(paths[i]);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto taken = queue.Take(paths[i]);
        if (i % 2 == 0) {
            EXPECT_FALSE(taken) << paths[i];
        } else {
            ASSERT_TRUE(taken && taken->surface) << paths[i];
            SDL_FreeSurface(taken->surface);
        }
    }
    // Asked for again, a cancelled picture is decoded again.
    queue.Request(paths[0]);
    const auto again = queue.Take(paths[0]);
    ASSERT_TRUE(again && again->surface);
    SDL_FreeSurface(again->surface);
}

TEST_F(PictureDecodeQueueTest, AsManyThreadsAsProcessorsAllowedUpToTheMost) {
    const int workers = PictureDecodeQueue::Workers();
    EXPECT_GE(workers, 1);
    EXPECT_LE(workers, PictureDecodeQueue::kMaxWorkers);
#ifdef __linux__
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(workers, std::min(CPU_COUNT(&allowed), PictureDecodeQueue::kMaxWorkers));
    int first = 0;
    while (!CPU_ISSET(first, &allowed)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(PictureDecodeQueue::Workers(), 1) << "a process held to one processor";
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
#endif
}
