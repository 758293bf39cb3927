// The scene window's scoring rules: hints, the quick-find bonus, the penalty
// for a burst of missed clicks, the time-save bonus, and the roll-backs of a
// lost or restarted scene.
#include "hiddenobject/HiddenObjectGame.h"

#include "hiddenobject/SceneRollback.h"
#include "hiddenobject/TimeSaveBonus.h"
#include "hiddenobject/TimelessPenalty.h"
#include "framework/data/Prefs.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"

#include <algorithm>

namespace {
// Whether the player's help dialog for a rule is still to be shown.
bool helpStillDue(const char* key) {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return false;
    // A missing entry reads as 1, so a new player gets the help; a stored 0 turns it off for that
    // player alone.
    return prefs->GetStore().GetInt(key, 1, prefs->GetCurrentUser()) != 0;
}
}  // namespace

// Does nothing unless this find completes a quick run. The bonus goes into the running score here,
// and the caller then stores and saves the total.
void HiddenObjectGame::RunQuickFindRule(unsigned now) {
    if (!quickFinds_.Record(now)) return;
    ScoreManager* score = ScoreManager::Instance();
    GameProgress* progress = GameProgress::Instance();
    score->AddBonusScore();
    progress->SetQuickBonus(progress->GetQuickBonus() + score->GetBonusScore());
    SceneEffects::Run(effects_.quickBonus, "draw = true;");
    quickFindSound_->Play(false);
    // The help explains a bonus still to be won: never over a finished scene.
    if (!level_.IsComplete() && helpStillDue("bonuschkbox")) bonusHelpPopup_.Start();
}

// Below the burst limit a miss costs only the sound. A full burst costs clock time in a timed
// scene, or whatever TakeTimelessPenalty takes in a timeless one.
void HiddenObjectGame::RunMissedClickRule(unsigned now) {
    if (!misclicks_.Record(now)) {
        misclickSound_->Play(false);
        return;
    }
    // Read before penaltyActive_ is set below. A penalty still playing is restarted from 0, so the
    // new one gets its full showing time.
    const bool stillRunning = penaltyActive_ && penaltyTime_ <= effects_.penaltyExpiry;
    if (GameProgress::Instance()->IsTimeless()) {
        // When nothing was taken, neither the effect nor the help appears.
        if (!TakeTimelessPenalty()) {
            misclickSound_->Play(false);
            return;
        }
        if (stillRunning) {
            effects_.RestartTimelessPenalty();
            penaltyTime_ = 0;
        }
        penaltyActive_ = true;
        SceneEffects::Run(effects_.timelessPenalty, "isDrawing = true;");
    } else {
        if (stillRunning) {
            effects_.RestartPenalty();
            penaltyTime_ = 0;
        }
        penaltyActive_ = true;
        SceneEffects::Run(effects_.penalty, "isDrawing = true;");
        SceneEffects::Run(effects_.penaltyStars, "grow = true;");
        clock_.AddTime(ScoreManager::Instance()->GetPenaltyTime());
    }
    if (helpStillDue("penaltychkbox")) penaltyHelpPopup_.Start();
    misclickSound_->Play(false);
}

// Refused while a find is animating, a hint is running, the scene is won or no hints are left; a
// refused call uses up nothing.
void HiddenObjectGame::TryUseHint() {
    ScoreManager* score = ScoreManager::Instance();
    if (level_.IsFoundAnimationRunning() || hintActive_ || level_.IsComplete() || score->GetHintCount() == 0) return;
    hintTime_ = 0;
    hintActive_ = true;
    hintSound_->Play(false);
    SceneEffects::Run(effects_.hint, "gActive = true;");
    level_.PickHintTarget();
    score->UseHint();
    GameProgress* progress = GameProgress::Instance();
    progress->SetHintCount(score->GetHintCount());
    progress->SetHintsUsed(progress->GetHintsUsed() + 1);
    // Must follow PickHintTarget, which measures the object. Small objects get kMinHintRadius, and
    // equal ends of the range make the radius fixed.
    const int radius = std::max(level_.GetHintRadius(), kMinHintRadius);
    effects_.hint.GetScript()->DoLuaString(str::format("pRadius:Init( fRange( %d, %d ) );", radius, radius), -1, 0);
}

// A time bonus already in the progress means it was given before, so it is not added a second
// time.
void HiddenObjectGame::AwardTimeSaveBonus() {
    GameProgress* progress = GameProgress::Instance();
    if (progress->GetTimeBonus() != 0) return;
    if (progress->IsTimeless()) {
        ShowChild("reset", false);
        ShowChild("reset_Disabled", true);
    }
    ScoreManager* score = ScoreManager::Instance();
    if (EarnsTimeSaveBonus(results_.timeTaken, level_.GetLevelTime(), score->GetBonusTimeLimitPercentage())) {
        score->SetScore(score->GetScore() + score->GetTimeSaveBonusScore());
        progress->SetTimeBonus(score->GetTimeSaveBonusScore());
    }
}

// levelLost_ is set first; OnTaskAnimate tests it, so the roll-back happens once although the time
// stays up.
void HiddenObjectGame::LoseLevel() {
    levelLost_ = true;
    RollBackLostLevel();
    HandleMessage("gamelose");
    pauseHold_.Set(true);
    gameOverPopup_.Start();
}

void HiddenObjectGame::RestartLevel() {
    pauseHold_.Set(false);
    // Comes before the new choice: it finds the objects to reset through the saved indices, which
    // a fresh draw overwrites.
    level_.ResetChosenObjects();
    RollBackRestartedLevel();
    level_.ChooseObjects();
    level_.SaveChosenObjects();
    KillMusic();
}
