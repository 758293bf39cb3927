#pragma once
// Decodes picture files on a thread of its own, ahead of when they are
// drawn, so that the game's thread only uploads them. A picture asked for
// and then needed before its turn is decoded by whoever needs it; one being
// decoded is waited for. Decoding gives the same surface on either thread.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class PictureDecodeQueue {
public:
    struct Decoded {
        SDL_Surface* surface = nullptr;  // ARGB8888, the taker's to free; null when it cannot be decoded
        std::string error;               // why not
        int density = 1;                 // 2 when the twin was decoded
        std::filesystem::path file;      // the file decoded: the picture or its twin
        std::string problem;             // why a twin present was not (PictureTwin::Choice)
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
    // Drops every request and ends the thread (the next Request starts a new
    // one); called before SDL closes.
    void Stop();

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
    std::optional<std::filesystem::path> current_;
    std::map<std::filesystem::path, Decoded> done_;
    std::thread thread_;
    bool stopping_ = false;
};
