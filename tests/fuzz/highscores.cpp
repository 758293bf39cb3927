// The 192-byte high-score table file, of any length: read, ranked, a score
// entered and a player renamed, and written back to the same bytes it reads.
#include "progress/HighScoreTable.h"
#include "tests/fuzz/FuzzData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteFile(FuzzData::HomeFolder() / "common" / "highscores.txt", data, size);
    HighScoreTable& table = HighScoreTable::Instance();
    const HighScoreTable::Bytes blank{};
    table.Decode(blank.data(), blank.size());
    table.LoadFromFile();
    table.GetRanks();
    const str first = table.GetEntry(0).name;
    table.ContainsName(first);
    table.Submit(first, 1000);
    table.Submit("Fuzz", table.GetEntry(HighScoreTable::kEntries - 1).score);
    table.RenamePlayer(first, HighScoreTable::FitName(first + first));
    const HighScoreTable::Bytes encoded = table.Encode();
    table.Decode(encoded.data(), encoded.size());
    if (table.Encode() != encoded) std::abort();
    return 0;
}
