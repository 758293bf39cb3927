/*
 * Keeps a per-player record of which flow screen last paid hints and how many, so that a repeated
 * award adds only the difference. Pay asks Paid for the earlier sum, raises the bank in
 * ScoreManager, saves the game and then updates the record.
 */
#include "progress/ScreenAward.h"

#include "framework/data/Prefs.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"

#include <algorithm>

namespace {
// The flow screen that the payment belongs to, and the hints it paid.
const char* const kScreenKey = "awardScreen";
const char* const kHintsKey = "awardHints";
constexpr int kNoScreen = -1;

TPrefs* store() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    return prefs ? &prefs->GetStore() : nullptr;
}

int player() { return GameProgress::Instance()->GetPlayer(); }
str key(const char* base) { return GameProgress::Instance()->MakeKey(base); }
}  // namespace

int ScreenAward::Paid() {
    TPrefs* prefs = store();
    if (!prefs) return 0;
    const int screen = prefs->GetInt(key(kScreenKey), kNoScreen, player());
    // A record of another screen counts as nothing paid. The separate test for -1 keeps a
    // forgotten record unpaid even when the flow's own index is -1.
    if (screen == kNoScreen || screen != GameFlowController::Instance()->GetIndex()) return 0;
    return prefs->GetInt(key(kHintsKey), 0, player());
}

int ScreenAward::Pay(int award) {
    const int paid = Paid();
    // After a payment of 3, an award of 5 adds 2; a later award of 4 adds 0, and the record stays
    // at 5.
    const int added = std::max(0, award - paid);
    ScoreManager* score = ScoreManager::Instance();
    score->SetHintCount(score->GetHintCount() + added);
    // The bank and the record of the payment reach the disk together.
    GameProgress::Instance()->Save();
    if (TPrefs* prefs = store()) {
        prefs->SetInt(key(kScreenKey), GameFlowController::Instance()->GetIndex(), player(), false);
        prefs->SetInt(key(kHintsKey), std::max(paid, award), player(), true);
    }
    return added;
}

void ScreenAward::Forget() {
    // The old hint count may stay stored, since Paid ignores it once the screen no longer matches.
    if (TPrefs* prefs = store()) prefs->SetInt(key(kScreenKey), kNoScreen, player(), true);
}
