/*
 * Keeps ten entries in falling order of score and converts them to and from a fixed byte image for
 * the file. Submit finds its place by that order and GetRanks numbers the entries by it, so code
 * that changes scores must preserve it. Submit and RenamePlayer change only the table in memory;
 * SaveToFile has to follow for the change to last.
 */
#include "progress/HighScoreTable.h"

#include "framework/core/File.h"

#include <algorithm>
#include <cstring>

namespace {
const char* const kFileName = "common:highscores.txt";
// Ten slots of 15 bytes end at 150; the scores start at 152 and their 40 bytes end at 192.
constexpr std::size_t kScoresAt = 152;
}  // namespace

HighScoreTable& HighScoreTable::Instance() {
    static HighScoreTable table;
    return table;
}

str HighScoreTable::FitName(const str& name) {
    std::size_t end = name.length();
    if (end <= kNameSlot - 1) return name;
    // Thirteen ASCII letters followed by a two-byte é make 15 bytes. The cut at 14 would fall on
    // the second byte of é, so it moves back to 13 and drops the whole letter.
    end = kNameSlot - 1;
    // Step back over UTF-8 continuation bytes so no character is split.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

void HighScoreTable::Submit(const str& player, int score) {
    // Skipping equal scores too places a newcomer below those who reached the same score earlier.
    int at = 0;
    while (at < kEntries && entries_[at].score >= score) ++at;
    if (at == kEntries) return;
    for (int i = 0; i < at; ++i) {
        if (entries_[i].name == player) return;  // the player keeps a better score
    }
    // The player's own entry is the one to beat, so a new score in place keeps the order without
    // moving anything.
    if (entries_[at].name == player) {
        entries_[at].score = score;
        return;
    }
    // If the player already stands lower down, that old entry is the one overwritten, which keeps
    // names unique. With a new place at 3 and the old entry at 7, entries 3 to 6 move to 4 to 7
    // and the rest stay.
    int last = kEntries - 1;  // the entry that drops out
    for (int n = at + 1; n < kEntries; ++n) {
        if (entries_[n].name == player) {
            last = n;
            break;
        }
    }
    // Runs from the bottom up so that each entry is copied before it is overwritten.
    for (int i = last; i > at; --i) entries_[i] = entries_[i - 1];
    entries_[at] = Entry{FitName(player), score};
}

std::array<int, HighScoreTable::kEntries> HighScoreTable::GetRanks() const {
    std::array<int, kEntries> ranks{};
    int rank = 1;
    int reference = entries_[0].score;
    for (int k = 0; k < kEntries; ++k) {
        // Scores of 500, 500 and 300 get the ranks 1, 1 and 2.
        if (entries_[k].score < reference) {
            ++rank;
            reference = entries_[k].score;
        }
        ranks[k] = rank;
    }
    return ranks;
}

void HighScoreTable::RenamePlayer(const str& oldName, const str& newName) {
    for (auto& e : entries_) {
        if (e.name == oldName) {
            e.name = FitName(newName);
            return;
        }
    }
}

bool HighScoreTable::ContainsName(const str& name) const {
    const str wanted = name.downcase();
    for (const auto& e : entries_) {
        if (e.name.downcase() == wanted) return true;
    }
    return false;
}

HighScoreTable::Bytes HighScoreTable::Encode() const {
    // The zero fill supplies the end of each name and the padding, since only the name's own bytes
    // are copied in.
    Bytes out{};
    for (int i = 0; i < kEntries; ++i) {
        const str name = FitName(entries_[i].name);
        std::memcpy(out.data() + i * kNameSlot, name.c_str(), name.length());
        const uint32_t v = static_cast<uint32_t>(entries_[i].score);
        for (int b = 0; b < 4; ++b) out[kScoresAt + 4 * i + b] = static_cast<uint8_t>(v >> (8 * b));
    }
    return out;
}

void HighScoreTable::Decode(const uint8_t* bytes, std::size_t count) {
    for (int i = 0; i < kEntries; ++i) {
        const std::size_t at = i * kNameSlot;
        if (at >= count) break;
        const std::size_t avail = std::min(kNameSlot, count - at);
        std::size_t len = 0;
        while (len < avail && bytes[at + len] != 0) ++len;
        // A slot without its zero (a foreign file) is cut to fit.
        entries_[i].name = FitName(str(reinterpret_cast<const char*>(bytes + at), len));
    }
    for (int i = 0; i < kEntries; ++i) {
        const std::size_t at = kScoresAt + 4 * i;
        // A score is taken only when all four of its bytes are present.
        if (at + 4 > count) break;
        uint32_t v = 0;
        for (int b = 0; b < 4; ++b) v |= static_cast<uint32_t>(bytes[at + b]) << (8 * b);
        entries_[i].score = static_cast<int32_t>(v);
    }
}

void HighScoreTable::LoadFromFile() {
    TFile file;
    if (file.Open(kFileName, 0)) {
        Bytes bytes{};
        const std::size_t got = file.Read(bytes.data(), bytes.size());
        Decode(bytes.data(), got);
        file.Close();
        return;
    }
    // When the file cannot be opened, the table in memory is written out to create it.
    SaveToFile();
}

void HighScoreTable::SaveToFile() const {
    TFile file;
    if (!file.Open(kFileName, 2)) return;
    const Bytes bytes = Encode();
    file.Write(bytes.data(), bytes.size());
    file.Close();
}
