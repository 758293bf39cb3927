/*
 * Registers one driver query that reads the high-score table when asked and returns its slots in
 * table order, used or not, so the list has kEntries elements each time.
 */
#include "app/HighScoreQueries.h"

#include "framework/platform/Platform.h"
#include "progress/HighScoreTable.h"

void RegisterHighScoreQueries() {
    TPlatform::RegisterDriverQuery("hiscores", [](const std::vector<TDriverValue>&) {
        const HighScoreTable& table = HighScoreTable::Instance();
        TDriverValue::List entries;
        for (int i = 0; i < HighScoreTable::kEntries; ++i) {
            const HighScoreTable::Entry& entry = table.GetEntry(i);
            entries.push_back(TDriverValue::MakeTable(
                {{"name", TDriverValue(entry.name.std())}, {"score", TDriverValue(entry.score)}}));
        }
        return TDriverValue(entries);
    });
}
