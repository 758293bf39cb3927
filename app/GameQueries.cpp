#include "app/GameQueries.h"

#include "app/PlayerQueries.h"
#include "framework/platform/Platform.h"
#include "framework/render/TextFitLog.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"
#include "app/HighScoreQueries.h"

#include <chrono>

void RegisterGameQueries() {
    TPlatform::RegisterDriverQuery("score", [](const std::vector<TDriverValue>&) {
        return TDriverValue(ScoreManager::Instance()->GetScore());
    });
    TPlatform::RegisterDriverQuery("hints", [](const std::vector<TDriverValue>&) {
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
            if (fit.width <= fit.box) continue;
            lines.push_back(TDriverValue::MakeTable({{"text", TDriverValue(fit.text)},
                                                     {"width", TDriverValue(fit.width)},
                                                     {"box", TDriverValue(fit.box)}}));
        }
        return TDriverValue(lines);
    });
    // Real time, whatever --step says: what benchmarks time loads with.
    TPlatform::RegisterDriverQuery("wall_clock", [](const std::vector<TDriverValue>&) {
        static const auto start = std::chrono::steady_clock::now();
        return TDriverValue(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
    RegisterPlayerQueries();
    RegisterHighScoreQueries();
}
