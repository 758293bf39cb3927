#pragma once
// Decodes picture files on threads of its own (one per processor the game
// may run on, see Workers), ahead of when they are drawn, so that the game's
// thread only uploads them. The threads start the requests in the order they
// were made, so the picture needed first is ready first. A picture asked for
// and then needed before its turn is decoded by whoever needs it; one being
// decoded is waited for. Decoding gives the same result on any thread.
#include "framework/render/PictureOpacity.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

class PictureDecodeQueue {
public:
    struct Decoded {
        SDL_Surface* surface = nullptr;  // ARGB8888, the taker's to free; null when it cannot be decoded
        std::string error;               // why not
        int density = 1;                 // 2 when the twin was decoded
        std::filesystem::path file;      // the file decoded: the picture or its twin
        std::string problem;             // why a twin present was not (PictureTwin::Choice)
        PictureOpacity opacity;          // of the surface, in logical pixels
    };
    // Decodes the file, or its twin where that is exactly twice its size.
    static Decoded Decode(const std::filesystem::path& path, const std::optional<std::filesystem::path>& twin);

    static PictureDecodeQueue& Get();
    ~PictureDecodeQueue();

    // Queues the file (to be decoded as Decode does, with `twin`) unless it is
    // queued, being decoded or decoded already.
    void Request(const std::filesystem::path& path, const std::optional<std::filesystem::path>& twin = std::nullopt);
    // The decoded picture of a requested file (waiting for it, or decoding it
    // here when its turn has not come); nothing when it was not requested.
    std::optional<Decoded> Take(const std::filesystem::path& path);
    // Forgets a request nobody will take.
    void Cancel(const std::filesystem::path& path);
    // Drops every request and ends the threads (the next Request starts them
    // again); called before SDL closes.
    void Stop();

    // How many threads decode: the processors this process may run on (its
    // affinity, as `taskset` sets it), at least 1 and at most kMaxWorkers.
    static int Workers();
    static constexpr int kMaxWorkers = 4;
    // The last kStartedKept files the threads started since the last Stop,
    // in the order they started them (what the order tests look at).
    std::vector<std::filesystem::path> Started();
    static constexpr std::size_t kStartedKept = 64;

private:
    PictureDecodeQueue() = default;
    void Run();

    std::mutex lock_;
    std::condition_variable changed_;
    struct Job {
        std::filesystem::path path;
        std::optional<std::filesystem::path> twin;
    };
    std::deque<Job> queue_;
    std::set<std::filesystem::path> decoding_;
    std::map<std::filesystem::path, Decoded> done_;
    std::deque<std::filesystem::path> started_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};
