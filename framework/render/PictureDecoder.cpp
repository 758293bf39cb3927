#include "framework/render/PictureDecoder.h"

#include "framework/render/PictureFile.h"

#include <SDL_image.h>

#include <algorithm>

namespace {
// Two workers keep ahead of a load screen that takes one picture a frame,
// even where a large layer and a small object come one after the other.
constexpr int kWorkers = 2;

std::string keyOf(const std::filesystem::path& path) { return path.lexically_normal().string(); }
}  // namespace

struct PictureDecoder::Job {
    std::filesystem::path path;
    bool started = false;
    bool done = false;
    bool dropped = false;  // taken or cancelled while decoded: freed once done
    SDL_Surface* surface = nullptr;
    std::string error;
};

PictureDecoder& PictureDecoder::Get() {
    static PictureDecoder decoder;
    return decoder;
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    for (auto& [key, job] : jobs_) {
        if (job->done) SDL_FreeSurface(job->surface);
    }
}

void PictureDecoder::StartWorkers() {
    if (!workers_.empty()) return;
    // SDL_image sets up each format's library on first use, unguarded: done
    // here, on the game's thread, before any worker decodes.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL shares one description per pixel format among its surfaces and
    // frees it with the last one. Those of the formats pictures decode to are
    // held here for good, so that no thread allocates or frees them while
    // another reads them (SDL's own lock on that list is invisible to thread
    // checkers).
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24,
                                SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888}) {
        SDL_AllocFormat(format);
    }
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
}

void PictureDecoder::Request(const std::filesystem::path& path) {
    auto job = std::make_shared<Job>();
    job->path = path;
    std::lock_guard<std::mutex> hold(lock_);
    if (!jobs_.emplace(keyOf(path), job).second) return;
    StartWorkers();
    waiting_.push_back(std::move(job));
    queued_.notify_one();
}

void PictureDecoder::Work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        queued_.wait(hold, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = waiting_.front();
        waiting_.pop_front();
        job->started = true;
        hold.unlock();
        SDL_Surface* surface = PictureFile::Load(job->path);
        const std::string error = surface ? std::string() : SDL_GetError();
        hold.lock();
        if (job->dropped) {
            SDL_FreeSurface(surface);
            continue;
        }
        job->surface = surface;
        job->error = error;
        job->done = true;
    }
}

std::optional<SDL_Surface*> PictureDecoder::Take(const std::filesystem::path& path) {
    std::unique_lock<std::mutex> hold(lock_);
    const auto entry = jobs_.find(keyOf(path));
    if (entry == jobs_.end()) return std::nullopt;
    std::shared_ptr<Job> job = entry->second;
    jobs_.erase(entry);
    if (job->done) {
        if (!job->surface) SDL_SetError("%s", job->error.c_str());
        return job->surface;
    }
    // Not decoded yet: decoded here rather than waited for, since a worker
    // may get no processor for a while on a busy machine.
    if (job->started) {
        job->dropped = true;
    } else {
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), job));
    }
    hold.unlock();
    return PictureFile::Load(path);
}

void PictureDecoder::Cancel(const std::filesystem::path& path) {
    std::lock_guard<std::mutex> hold(lock_);
    const auto entry = jobs_.find(keyOf(path));
    if (entry == jobs_.end()) return;
    const std::shared_ptr<Job> job = entry->second;
    jobs_.erase(entry);
    if (!job->started) {
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), job));
    } else if (job->done) {
        SDL_FreeSurface(job->surface);
    } else {
        job->dropped = true;
    }
}

std::size_t PictureDecoder::Pending() const {
    std::lock_guard<std::mutex> hold(lock_);
    return jobs_.size();
}
