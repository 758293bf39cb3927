#include "app/GameQueries.h"

#include "app/PlayerQueries.h"
#include "framework/platform/Platform.h"
#include "framework/render/TextFitLog.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"
#include "app/HighScoreQueries.h"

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
    RegisterPlayerQueries();
    RegisterHighScoreQueries();
}
