/*
 * Streams an Ogg Vorbis file as sound in the mixer's format. Open checks the device and the file,
 * then joins a Vorbis decoder to an SDL_AudioStream that converts rate, channels and sample
 * format. From then on Fill pulls converted bytes and calls DecodeMore for another block whenever
 * the converter runs dry. The mixer must be open before Open is called, since its format is fixed
 * into the converter there.
 */
#include "framework/audio/SoundStream.h"

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <fstream>

struct SoundStream::Decoder {
    OggVorbis_File file;
    ~Decoder() { ov_clear(&file); }
};

bool SoundStream::IsOggFile(const std::filesystem::path& path) {
    char magic[4] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(magic, 4) && std::memcmp(magic, "OggS", 4) == 0;
}

std::unique_ptr<SoundStream> SoundStream::Open(const std::filesystem::path& path, bool loop, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) {
        error = "no audio device";
        return nullptr;
    }
    auto decoder = std::make_unique<Decoder>();
    if (ov_fopen(path.string().c_str(), &decoder->file) != 0) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&decoder->file, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        // Leaves the struct zeroed, so the second ov_clear from ~Decoder has nothing left to free.
        ov_clear(&decoder->file);
        error = "no Vorbis stream";
        return nullptr;
    }
    SDL_AudioStream* convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                                  static_cast<int>(info->rate), format,
                                                  static_cast<Uint8>(channels), rate);
    if (!convert) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SoundStream>(new SoundStream(std::move(decoder), convert, loop));
}

SoundStream::SoundStream(std::unique_ptr<Decoder> decoder, SDL_AudioStream* convert, bool loop)
    : decoder_(std::move(decoder)), convert_(convert), loop_(loop) {}

SoundStream::~SoundStream() { SDL_FreeAudioStream(convert_); }

bool SoundStream::DecodeMore() {
    char pcm[4096];
    int section = 0;
    const bool bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;
    // Past the end a looping track starts over, once: a file without a
    // single sample ends instead of spinning.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Asks for signed 16-bit samples in the machine's byte order, matching the AUDIO_S16SYS
        // input that Open gave the converter. One call yields at most 4096 bytes, or 1024 stereo
        // frames.
        const long got = ov_read(&decoder_->file, pcm, sizeof pcm, bigEndian, 2, 1, &section);
        if (got > 0) return SDL_AudioStreamPut(convert_, pcm, static_cast<int>(got)) == 0;
        if (got == OV_HOLE) return true;  // a damaged page: skipped
        if (got < 0 || !loop_ || ov_pcm_seek(&decoder_->file, 0) != 0) break;
    }
    return false;
}

void SoundStream::Fill(Uint8* out, int bytes) {
    int done = 0;
    while (done < bytes) {
        const int got = SDL_AudioStreamGet(convert_, out + done, bytes - done);
        if (got > 0) {
            done += got;
            continue;
        }
        if (ended_) break;
        if (!DecodeMore()) {
            // The converter can hold back samples while it resamples. The flush releases them, and
            // the loop goes round again to fetch them before ended_ stops it.
            SDL_AudioStreamFlush(convert_);
            ended_ = true;
        }
    }
    if (done < bytes) {
        std::memset(out + done, 0, static_cast<size_t>(bytes - done));
        // Set only after a short fill: if the last sound fits the buffer exactly, the next call
        // sets it.
        if (ended_) finished_.store(true, std::memory_order_release);
    }
}
