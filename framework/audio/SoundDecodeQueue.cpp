/*
 * Runs a worker thread, started by the first Request, that takes paths from a queue and decodes
 * them one by one. Run gives up the shared lock only while it waits or loads a file, then passes
 * the result to the decoded callback under the lock. One condition variable serves both the worker
 * and WaitUntilIdle, hence notify_all.
 */
#include "framework/audio/SoundDecodeQueue.h"

#include <SDL_thread.h>

#include <algorithm>

SoundDecodeQueue::SoundDecodeQueue(std::mutex& lock, Decoded decoded, Wanted wanted)
    : lock_(lock), decoded_(std::move(decoded)), wanted_(std::move(wanted)) {}

void SoundDecodeQueue::Request(const std::filesystem::path& path, bool first) {
    if (current_ == path) return;
    const auto queued = std::find(queue_.begin(), queue_.end(), path);
    if (queued != queue_.end()) {
        if (!first) return;
        queue_.erase(queued);
    }
    if (first) {
        queue_.push_front(path);
    } else {
        queue_.push_back(path);
    }
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread(&SoundDecodeQueue::Run, this);
    }
    changed_.notify_all();
}

bool SoundDecodeQueue::IsPending(const std::filesystem::path& path) const {
    return current_ == path || std::find(queue_.begin(), queue_.end(), path) != queue_.end();
}

void SoundDecodeQueue::WaitUntilIdle(std::unique_lock<std::mutex>& held) {
    changed_.wait(held, [this] { return queue_.empty() && !current_; });
}

void SoundDecodeQueue::Stop(std::unique_lock<std::mutex>& held) {
    if (!thread_.joinable()) return;
    queue_.clear();
    stopping_ = true;
    changed_.notify_all();
    // The thread takes the lock to hand over the file it is decoding.
    held.unlock();
    thread_.join();
    held.lock();
}

void SoundDecodeQueue::Run() {
    std::unique_lock<std::mutex> held(lock_);
    for (;;) {
        changed_.wait(held, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // SDL keeps per-thread data (its error text) for threads it did not
            // start; free it before this one ends.
            SDL_TLSCleanup();
            return;
        }
        const std::filesystem::path path = queue_.front();
        queue_.pop_front();
        if (wanted_(path)) {
            // Set before the lock is released: the path has left the queue, and without this
            // Request could queue it a second time and WaitUntilIdle could return too early.
            current_ = path;
            held.unlock();
            std::string error;
            boost::shared_ptr<SoundSample> sample = SoundSample::Load(path, error);
            held.lock();
            decoded_(path, std::move(sample), error);
            // Reset after the handover and under the same lock, so once a file stops being pending
            // its handles already have the result.
            current_.reset();
        }
        // Reached for a skipped file too; otherwise WaitUntilIdle could sleep on with the queue
        // empty.
        changed_.notify_all();
    }
}
