/*
 * Moves points from the score to the scene's penalty total, which a restart later adds back to the
 * score. A score of exactly 5 pays and drops to 0.
 */
#include "hiddenobject/TimelessPenalty.h"

#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

bool TakeTimelessPenalty() {
    ScoreManager* score = ScoreManager::Instance();
    const int s = score->GetScore();
    if (s < kTimelessPenaltyPoints) return false;
    score->SetScore(s - kTimelessPenaltyPoints);
    score->SnapshotScore();
    GameProgress* progress = GameProgress::Instance();
    progress->SetPenalty(progress->GetPenalty() + kTimelessPenaltyPoints);
    progress->Save();
    return true;
}
