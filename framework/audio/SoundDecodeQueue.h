#pragma once
// Decodes long sounds on a thread of its own, one file at a time, so that the
// game's thread never waits for a music track to be decoded. It shares the
// sound manager's lock: every call is made holding it, and the thread holds
// it for everything but the decoding itself, so what a decode finds and what
// it hands over are always in step with the handles.
#include "framework/audio/SoundSample.h"

#include <boost/shared_ptr.hpp>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class SoundDecodeQueue {
public:
    // Runs on the decoding thread, holding the lock, once a file is decoded;
    // the sample is empty and `error` set when the file cannot be decoded.
    using Decoded = std::function<void(const std::filesystem::path& path, boost::shared_ptr<SoundSample> sample,
                                       const std::string& error)>;
    // Whether anyone still waits for a queued file; one nobody wants is skipped.
    using Wanted = std::function<bool(const std::filesystem::path& path)>;

    SoundDecodeQueue(std::mutex& lock, Decoded decoded, Wanted wanted);
    SoundDecodeQueue(const SoundDecodeQueue&) = delete;
    SoundDecodeQueue& operator=(const SoundDecodeQueue&) = delete;

    // Queues the file unless it is queued or being decoded already; `first`
    // puts it ahead of the others (a sound the game is waiting to hear).
    void Request(const std::filesystem::path& path, bool first);
    bool IsPending(const std::filesystem::path& path) const;
    // Returns once nothing is queued or being decoded. `held` holds the lock.
    void WaitUntilIdle(std::unique_lock<std::mutex>& held);
    // Drops what is queued, lets the file being decoded finish and ends the
    // thread; the next Request starts a new one. `held` holds the lock.
    void Stop(std::unique_lock<std::mutex>& held);

private:
    void Run();

    std::mutex& lock_;
    Decoded decoded_;
    Wanted wanted_;
    std::condition_variable changed_;
    std::deque<std::filesystem::path> queue_;
    std::optional<std::filesystem::path> current_;
    std::thread thread_;
    bool stopping_ = false;
};
