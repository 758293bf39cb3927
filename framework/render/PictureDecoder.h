#pragma once
// Pictures decoded ahead on worker threads, so that the game's thread only
// turns them into textures. TTexture::Prefetch queues a picture file here
// (a scene queues its layers and objects while it shows its load screen);
// TTexture::Get takes the file's pixels from here first; a picture not
// decoded yet it decodes itself, never waiting for a worker. The pixels are
// those PictureFile::Load gives on the game's thread.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

class PictureDecoder {
public:
    static PictureDecoder& Get();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the picture file for decoding after those queued before it;
    // nothing when it is queued already.
    void Request(const std::filesystem::path& path);
    // The picture of `path` when it was queued, taken out of the queue: its
    // ARGB8888 surface, which the caller owns, or null for a broken file
    // (SDL's reason set, as PictureFile::Load leaves it). Nothing when it was
    // never queued or was cancelled.
    std::optional<SDL_Surface*> Take(const std::filesystem::path& path);
    // Forgets a queued picture nobody will take (freeing it once decoded).
    void Cancel(const std::filesystem::path& path);
    // Pictures queued or decoded and not yet taken.
    std::size_t Pending() const;

private:
    struct Job;
    PictureDecoder() = default;
    void StartWorkers();
    void Work();

    mutable std::mutex lock_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<Job>> waiting_;
    std::map<std::string, std::shared_ptr<Job>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};
