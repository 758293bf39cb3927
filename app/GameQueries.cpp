/*
 * Answers a test driver's questions about the running game. Each query pairs a name with a
 * function that runs when the driver asks, so the answer is the state at that moment. The two text
 * queries read what TextFitLog holds of the last frame, so they say nothing about texts that frame
 * did not contain. RegisterGameQueries also registers the player and high-score queries, so one
 * call sets up the whole set.
 */
#include "app/GameQueries.h"

#include "app/PlayerQueries.h"
#include "framework/data/StringTable.h"
#include "framework/platform/Platform.h"
#include "framework/render/TextFitLog.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "app/HighScoreQueries.h"

#include <cctype>
#include <chrono>
#include <cstring>

namespace {
// Numbers, times and scores: digits and the signs between them.
bool isFigure(const std::string& text) {
    // "04:35" passes, while "1. Wren" fails at the W. Empty text passes as well, which keeps blank
    // lines out of untabledLines. The cast is needed because isdigit is undefined for negative
    // char values.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !std::strchr(" :.,+-/%x", c)) return false;
    return true;
}

// A player's name, perhaps after its rank ("1. Wren").
bool isPlayerName(const std::string& text) {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return false;
    // For "1. Wren" the scan passes the digit, the dot and the space, so start is 3 and "Wren" is
    // compared. Blanks at the end are trimmed on both sides.
    std::size_t start = 0;
    while (start < text.size() && isFigure(text.substr(start, 1))) ++start;
    const str name = str(text.substr(start)).trim_right();
    for (int i = 0; i < prefs->GetNumUsers(); ++i)
        if (prefs->GetUserName(i).trim_right() == name) return true;
    return false;
}

// The lines of the last frame whose text the string tables did not hand out
// (with UMBRAVALE_MARK_STRINGS=1), figures and names aside.
std::vector<str> untabledLines() {
    const TStringTable* strings = TStringTable::GetInstance();
    const str gameName = strings->GetString("windowtitle");
    std::vector<str> lines;
    for (const TextFit& fit : TextFitLog::LastFrame()) {
        const str line(fit.text);
        if (isFigure(fit.text) || isPlayerName(fit.text) || line.trim_right() == gameName) continue;
        if (!strings->IsMarked(line)) lines.push_back(line);
    }
    return lines;
}
}  // namespace

void RegisterGameQueries() {
    TPlatform::RegisterDriverQuery("score", [](const std::vector<TDriverValue>&) {
        return TDriverValue(ScoreManager::Instance()->GetScore());
    });
    TPlatform::RegisterDriverQuery("hints", [](const std::vector<TDriverValue>&) {
        // Read from ScoreManager, not from GameProgress, which receives the count from
        // settings.xml.
        return TDriverValue(ScoreManager::Instance()->GetHintCount());
    });
    TPlatform::RegisterDriverQuery("flow_index", [](const std::vector<TDriverValue>&) {
        return TDriverValue(GameFlowController::Instance()->GetIndex());
    });
    TPlatform::RegisterDriverQuery("timeless", [](const std::vector<TDriverValue>&) {
        return TDriverValue(GameProgress::Instance()->IsTimeless());
    });
    TPlatform::RegisterDriverQuery("text_overflows", [](const std::vector<TDriverValue>&) {
        TDriverValue::List lines;
        for (const TextFit& fit : TextFitLog::LastFrame()) {
            // Entries with a box of zero or less are left out, and a text exactly as wide as its
            // box fits: in a box of 120, a width of 120 is skipped and 121 is reported.
            if (fit.box <= 0 || fit.width <= fit.box) continue;
            lines.push_back(TDriverValue::MakeTable({{"text", TDriverValue(fit.text)},
                                                     {"width", TDriverValue(fit.width)},
                                                     {"box", TDriverValue(fit.box)}}));
        }
        return TDriverValue(lines);
    });
    // Real time, whatever --step says: what benchmarks time loads with.
    TPlatform::RegisterDriverQuery("wall_clock", [](const std::vector<TDriverValue>&) {
        // Set by the first call, which therefore returns about 0; later calls give the
        // milliseconds since then, so a script should work with differences.
        static const auto start = std::chrono::steady_clock::now();
        return TDriverValue(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
    TPlatform::RegisterDriverQuery("untabled_texts", [](const std::vector<TDriverValue>&) {
        TDriverValue::List lines;
        for (const str& line : untabledLines()) lines.push_back(TDriverValue(line.std()));
        return TDriverValue(lines);
    });
    RegisterPlayerQueries();
    RegisterHighScoreQueries();
}
