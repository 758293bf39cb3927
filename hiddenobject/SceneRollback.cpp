/*
 * Undoes a scene's effect on hints and score from the values the saved game kept for it. Both ways
 * compute the restored amounts first and clear the scene's values after, as the sums would
 * otherwise read zeros.
 */
#include "hiddenobject/SceneRollback.h"

#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

#include <algorithm>

namespace {
void clearSceneValues(GameProgress* progress) {
    progress->SetHintsUsed(0);
    progress->SetLevelScore(0);
    progress->SetQuickBonus(0);
    progress->SetTimeBonus(0);
    progress->ClearFoundFlags();
}
}  // namespace

void RollBackLostLevel() {
    GameProgress* progress = GameProgress::Instance();
    ScoreManager* score = ScoreManager::Instance();
    score->SetHintCount(progress->GetHintCount() + progress->GetHintsUsed());
    // With a score of 120, 50 scene points and 20 quick bonus, 50 remain. The scene's penalty
    // plays no part here.
    score->SetScore(progress->GetScore() - (progress->GetLevelScore() + progress->GetQuickBonus()));
    score->SnapshotScore();
    clearSceneValues(progress);
    score->SetLevelClock(0);
    progress->Save();
}

void RollBackRestartedLevel() {
    GameProgress* progress = GameProgress::Instance();
    ScoreManager* score = ScoreManager::Instance();
    score->SetHintCount(progress->GetHintCount() + progress->GetHintsUsed());
    // A score of 60 with penalty 10, quick bonus 20 and 40 scene points gives 10; with 60 scene
    // points the sum is -10 and becomes 0.
    const int restored = std::max(
        0, progress->GetScore() + progress->GetPenalty() - progress->GetQuickBonus() - progress->GetLevelScore());
    progress->SetPenalty(0);
    score->SetScore(restored);
    score->SnapshotScore();
    clearSceneValues(progress);
    score->SetLevelClock(0);
}
