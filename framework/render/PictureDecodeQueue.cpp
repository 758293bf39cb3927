#include "framework/render/PictureDecodeQueue.h"

#include "framework/render/PictureFile.h"

#include <algorithm>

namespace {
PictureDecodeQueue::Decoded decode(const std::filesystem::path& path) {
    PictureDecodeQueue::Decoded result;
    result.surface = PictureFile::Load(path);
    if (!result.surface) result.error = SDL_GetError();
    return result;
}
}  // namespace

PictureDecodeQueue& PictureDecodeQueue::Get() {
    static PictureDecodeQueue instance;
    return instance;
}

PictureDecodeQueue::~PictureDecodeQueue() { Stop(); }

void PictureDecodeQueue::Request(const std::filesystem::path& path) {
    std::lock_guard<std::mutex> held(lock_);
    if (current_ == path || done_.count(path) || std::find(queue_.begin(), queue_.end(), path) != queue_.end()) return;
    queue_.push_back(path);
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread(&PictureDecodeQueue::Run, this);
    }
    changed_.notify_all();
}

std::optional<PictureDecodeQueue::Decoded> PictureDecodeQueue::Take(const std::filesystem::path& path) {
    std::unique_lock<std::mutex> held(lock_);
    const auto queued = std::find(queue_.begin(), queue_.end(), path);
    if (queued != queue_.end()) {
        queue_.erase(queued);
        held.unlock();
        return decode(path);
    }
    changed_.wait(held, [&] { return current_ != path; });
    const auto found = done_.find(path);
    if (found == done_.end()) return std::nullopt;
    Decoded result = found->second;
    done_.erase(found);
    return result;
}

void PictureDecodeQueue::Cancel(const std::filesystem::path& path) {
    std::unique_lock<std::mutex> held(lock_);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), path), queue_.end());
    changed_.wait(held, [&] { return current_ != path; });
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
    if (thread_.joinable()) {
        held.unlock();
        thread_.join();
        held.lock();
    }
    for (auto& [path, decoded] : done_) {
        if (decoded.surface) SDL_FreeSurface(decoded.surface);
    }
    done_.clear();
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
        current_ = queue_.front();
        queue_.pop_front();
        held.unlock();
        Decoded decoded = decode(*current_);
        held.lock();
        done_[*current_] = decoded;
        current_.reset();
        changed_.notify_all();
    }
}
