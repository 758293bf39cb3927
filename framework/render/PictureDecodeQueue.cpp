/*
 * Moves requested pictures from queue_ through decoding_ to done_, holding lock_ for every move
 * and releasing it for the slow decoding. Request adds at the back, the threads in Run take from
 * the front, and Take or Cancel removes a picture wherever it stands. Decode touches no shared
 * member, so a caller can run it beside the threads. One condition variable carries new work,
 * finished work and the order to stop, so each waiter tests its own condition again on waking.
 */
#include "framework/render/PictureDecodeQueue.h"

#include "framework/render/PictureFile.h"
#include "framework/render/PictureTwin.h"

#include <SDL_image.h>

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace {
// Done on the game's thread before the picture thread first starts. SDL_image
// sets up each format's library on first use, unguarded. SDL shares one
// description per pixel format among its surfaces and frees it with the
// last one: those of the formats pictures decode to are held for good, so
// that neither thread allocates or frees them while the other reads them
// (SDL's own lock on that list is invisible to thread checkers).
void prepareForThreads() {
    static const bool prepared = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24,
                                    SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888}) {
            SDL_AllocFormat(format);
        }
        return true;
    }();
    (void)prepared;
}

}  // namespace

PictureDecodeQueue::Decoded PictureDecodeQueue::Decode(const std::filesystem::path& path,
                                                       const std::optional<std::filesystem::path>& twin) {
    const PictureTwin::Choice choice = PictureTwin::Choose(path, twin);
    Decoded result;
    result.problem = choice.problem;
    result.surface = PictureFile::Load(choice.file);
    result.density = choice.density;
    result.file = choice.file;
    // Choose compares sizes that may come from headers alone, so a twin of the right size can
    // still fail to decode; the picture itself is then loaded at density 1. The message is built
    // before that second load, which may replace SDL's error text.
    if (!result.surface && choice.density != 1) {
        result.problem = "picture " + choice.file.string() + ": " + SDL_GetError() + "; the 1x picture is drawn";
        result.surface = PictureFile::Load(path);
        result.density = 1;
        result.file = path;
    }
    if (!result.surface) result.error = SDL_GetError();
    result.opacity = PictureOpacity::Of(result.surface, result.density);
    return result;
}

PictureDecodeQueue& PictureDecodeQueue::Get() {
    static PictureDecodeQueue instance;
    return instance;
}

PictureDecodeQueue::~PictureDecodeQueue() { Stop(); }

namespace {
// Call with lock_ held. Paths compare as written, so a.png and ./a.png are two different requests.
template <typename Queue>
auto findQueued(Queue& queue, const std::filesystem::path& path) {
    return std::find_if(queue.begin(), queue.end(), [&](const auto& request) { return request.path == path; });
}
}  // namespace

void PictureDecodeQueue::Request(const std::filesystem::path& path, const std::optional<std::filesystem::path>& twin) {
    std::lock_guard<std::mutex> held(lock_);
    if (decoding_.count(path) || done_.count(path) || findQueued(queue_, path) != queue_.end()) return;
    queue_.push_back({path, twin});
    if (threads_.empty()) {
        prepareForThreads();
        stopping_ = false;
        for (int i = 0; i < Workers(); ++i) threads_.emplace_back(&PictureDecodeQueue::Run, this);
    }
    // Take and Cancel wait on the same variable as the threads, so waking a single waiter could
    // pick one with nothing to do and leave the job lying.
    changed_.notify_all();
}

std::optional<PictureDecodeQueue::Decoded> PictureDecodeQueue::Take(const std::filesystem::path& path) {
    std::unique_lock<std::mutex> held(lock_);
    const auto queued = findQueued(queue_, path);
    // Decoding here spares the caller the wait behind earlier requests. The job is copied because
    // erasing it invalidates the iterator, and once it is erased no thread can start it too.
    if (queued != queue_.end()) {
        const Job request = *queued;
        queue_.erase(queued);
        held.unlock();
        return Decode(request.path, request.twin);
    }
    changed_.wait(held, [&] { return !decoding_.count(path); });
    const auto found = done_.find(path);
    if (found == done_.end()) return std::nullopt;
    Decoded result = std::move(found->second);
    done_.erase(found);
    return result;
}

void PictureDecodeQueue::Cancel(const std::filesystem::path& path) {
    std::unique_lock<std::mutex> held(lock_);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const Job& r) { return r.path == path; }),
                 queue_.end());
    changed_.wait(held, [&] { return !decoding_.count(path); });
    if (const auto found = done_.find(path); found != done_.end()) {
        if (found->second.surface) SDL_FreeSurface(found->second.surface);
        done_.erase(found);
    }
}

void PictureDecodeQueue::Stop() {
    std::unique_lock<std::mutex> held(lock_);
    queue_.clear();
    stopping_ = true;
    changed_.notify_all();
    // The threads are moved out and joined with the lock released, because each needs lock_ to see
    // stopping_ and, if it is decoding, to store its result. done_ is emptied after the joins so
    // that those last surfaces are freed too.
    std::vector<std::thread> ending;
    ending.swap(threads_);
    held.unlock();
    for (std::thread& thread : ending) thread.join();
    held.lock();
    for (auto& [path, decoded] : done_) {
        if (decoded.surface) SDL_FreeSurface(decoded.surface);
    }
    done_.clear();
    started_.clear();
}

int PictureDecodeQueue::Workers() {
    int processors = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) processors = CPU_COUNT(&allowed);
#endif
    // hardware_concurrency may give 0 when the count is unknown, which becomes 1 here. 16
    // processors give 4 threads; on Linux, 16 with an affinity of 2 give 2.
    return std::clamp(processors, 1, kMaxWorkers);
}

std::vector<std::filesystem::path> PictureDecodeQueue::Started() {
    std::lock_guard<std::mutex> held(lock_);
    return {started_.begin(), started_.end()};
}

void PictureDecodeQueue::Run() {
    std::unique_lock<std::mutex> held(lock_);
    for (;;) {
        changed_.wait(held, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // SDL keeps per-thread data (its error text) for threads it did
            // not start; free it before this one ends.
            SDL_TLSCleanup();
            return;
        }
        const Job request = queue_.front();
        queue_.pop_front();
        // Entered before the lock is released, so that a Request for the same path meanwhile is
        // ignored and a Take waits for this result.
        decoding_.insert(request.path);
        started_.push_back(request.path);
        if (started_.size() > kStartedKept) started_.pop_front();
        held.unlock();
        Decoded decoded = Decode(request.path, request.twin);
        held.lock();
        done_[request.path] = std::move(decoded);
        decoding_.erase(request.path);
        changed_.notify_all();
    }
}
