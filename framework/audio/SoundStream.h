#pragma once
// An Ogg Vorbis file decoded while it plays, a few thousand samples ahead of
// the mixer, instead of all at once before it starts: a music track starts
// at once and holds a few kilobytes instead of megabytes. The mixer thread
// calls Fill; everything else happens on the game's thread before the
// stream reaches the mixer or after it has left it.
#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

class SoundStream {
public:
    // Opens the file for playing in the mixer's output format (rate,
    // channels, sample format); `loop` starts it over at its end. Null with
    // `error` set when it is no Ogg Vorbis file or no device is open.
    static std::unique_ptr<SoundStream> Open(const std::filesystem::path& path, bool loop, std::string& error);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Mixer thread: the next `bytes` of sound; silence past the end.
    void Fill(Uint8* out, int bytes);
    // True once everything has been handed to the mixer (never when looping).
    bool Finished() const { return finished_.load(std::memory_order_acquire); }

    // Whether the file is Ogg (what Open can play), from its first bytes.
    static bool IsOggFile(const std::filesystem::path& path);

private:
    struct Decoder;
    SoundStream(std::unique_ptr<Decoder> decoder, SDL_AudioStream* convert, bool loop);
    // Decodes the next block into the converter; false at the end.
    bool DecodeMore();

    std::unique_ptr<Decoder> decoder_;
    SDL_AudioStream* convert_;
    bool loop_;
    bool ended_ = false;
    std::atomic<bool> finished_{false};
};
