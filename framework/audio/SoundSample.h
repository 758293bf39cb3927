#pragma once
// Decoded sound data ready for the mixer, shared by every handle on the same
// file. Only the audio backend knows what is inside.
#include <boost/shared_ptr.hpp>

#include <filesystem>
#include <string>

class SoundSample {
public:
    // Decodes the whole file. Empty handle and `error` set when it cannot.
    // Needs an open mixer.
    static boost::shared_ptr<SoundSample> Load(const std::filesystem::path& path, std::string& error);
    ~SoundSample();
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;

    // Length of the decoded sound in seconds.
    float Seconds() const;
    void* GetChunk() const { return chunk_; }

private:
    explicit SoundSample(void* chunk) : chunk_(chunk) {}
    void* chunk_;   // Mix_Chunk
};
