#pragma once
// The ten best scores on this machine, at most one entry per player name,
// kept in "common:highscores.txt" (192 bytes: ten 15-byte zero-terminated
// names, two bytes of padding, ten little-endian 32-bit scores).
#include "framework/core/Str.h"

#include <array>
#include <cstdint>

class HighScoreTable {
public:
    static constexpr int kEntries = 10;
    static constexpr std::size_t kNameSlot = 15;
    static constexpr std::size_t kFileSize = 192;
    typedef std::array<uint8_t, kFileSize> Bytes;

    struct Entry {
        str name;
        int32_t score = 0;
    };

    static HighScoreTable& Instance();

    void LoadFromFile();
    void SaveToFile() const;

    // Enters `score` for the player named `player`; see the rules in the .cpp.
    void Submit(const str& player, int score);
    void RenamePlayer(const str& oldName, const str& newName);
    bool ContainsName(const str& name) const;
    const Entry& GetEntry(int i) const { return entries_[i]; }
    // The rank shown beside each entry: equal scores share a rank and the
    // next lower score takes the next number.
    std::array<int, kEntries> GetRanks() const;

    Bytes Encode() const;
    // Reads `count` bytes of a file image; entries the bytes do not reach
    // keep their values, as a short file leaves the rest of the table.
    void Decode(const uint8_t* bytes, std::size_t count);

    // A name as it fits a slot: at most 14 bytes, cut at a UTF-8 character
    // boundary, so the slot keeps its terminating zero.
    static str FitName(const str& name);

private:
    std::array<Entry, kEntries> entries_;
};
