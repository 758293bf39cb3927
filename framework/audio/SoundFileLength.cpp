#include "framework/audio/SoundFileLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

uint32_t readLe32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t readLe64(const unsigned char* p) {
    return uint64_t(readLe32(p)) | uint64_t(readLe32(p + 4)) << 32;
}

std::vector<unsigned char> readRange(std::ifstream& in, std::streamoff offset, std::size_t count) {
    std::vector<unsigned char> bytes(count);
    in.clear();
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

constexpr std::size_t kOggPageHeader = 27;
// An Ogg page is at most 27 + 255 + 255 * 255 bytes, so the last complete
// page always starts within this many bytes of the end.
constexpr std::size_t kOggTail = 2 * 65536;

// Vorbis: the first page carries the identification packet with the sample
// rate; the granule position of the stream's last page is its sample count.
std::optional<float> oggVorbisLength(std::ifstream& in, std::streamoff size) {
    const auto head = readRange(in, 0, 512);
    if (head.size() < kOggPageHeader || std::memcmp(head.data(), "OggS", 4) != 0) return std::nullopt;
    const uint32_t serial = readLe32(&head[14]);
    const std::size_t packet = kOggPageHeader + head[26];
    if (head.size() < packet + 16 || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0) {
        return std::nullopt;
    }
    const uint32_t rate = readLe32(&head[packet + 12]);
    if (rate == 0) return std::nullopt;

    const std::streamoff tailStart = size > std::streamoff(kOggTail) ? size - std::streamoff(kOggTail) : 0;
    const auto tail = readRange(in, tailStart, static_cast<std::size_t>(size - tailStart));
    for (std::size_t i = tail.size() >= kOggPageHeader ? tail.size() - kOggPageHeader + 1 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;
        if (readLe32(&tail[i + 14]) != serial) continue;
        const uint64_t granule = readLe64(&tail[i + 6]);
        if (granule == ~uint64_t(0)) continue;   // no packet ends on this page
        return static_cast<float>(static_cast<double>(granule) / rate);
    }
    return std::nullopt;
}

// WAVE: the "fmt " chunk gives the bytes per second, the "data" chunk's size
// the amount of sound.
std::optional<float> wavLength(std::ifstream& in, std::streamoff size) {
    const auto riff = readRange(in, 0, 12);
    if (riff.size() < 12 || std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(&riff[8], "WAVE", 4) != 0) {
        return std::nullopt;
    }
    uint32_t bytesPerSecond = 0;
    std::streamoff offset = 12;
    while (offset + 8 <= size) {
        const auto chunk = readRange(in, offset, 16);
        if (chunk.size() < 8) break;
        const uint32_t chunkSize = readLe32(&chunk[4]);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && chunk.size() >= 16) {
            const auto format = readRange(in, offset + 8, 16);
            if (format.size() == 16) bytesPerSecond = readLe32(&format[8]);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            // A data size larger than the file (a stream header) counts what is there.
            const std::streamoff available = size - (offset + 8);
            const double bytes = std::min<double>(chunkSize, static_cast<double>(available));
            return static_cast<float>(bytes / bytesPerSecond);
        }
        offset += 8 + std::streamoff(chunkSize) + (chunkSize & 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> ReadSoundFileLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0) return std::nullopt;
    if (auto length = oggVorbisLength(in, size)) return length;
    return wavLength(in, size);
}
