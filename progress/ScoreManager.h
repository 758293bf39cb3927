#pragma once
// The running score, the hint bank, the clock of the scene in progress and
// the scoring constants of settings.xml. It decides nothing: scenes and
// puzzles change it, the saved game copies it. The score and the clock stay
// in the ranges of ValueLimits.h whatever they are set to.
#include "progress/ValueLimits.h"

class ScoreManager {
public:
    static constexpr int kMaxHints = 999;

    static ScoreManager* Instance();

    void LoadSettings();

    int GetScore() const { return score_; }
    void SetScore(int score) { score_ = value_limits::Clamp(score, INT32_MIN, value_limits::kMaxScore); }
    void AddBonusScore() { SetScore(score_ + bonusScore_); }
    int SnapshotScore() { return scoreSnapshot_ = score_; }
    int GetScoreSnapshot() const { return scoreSnapshot_; }

    int GetHintCount() const { return hintCount_; }
    // Only the upper bound applies.
    void SetHintCount(int n) { hintCount_ = n > kMaxHints ? kMaxHints : n; }
    void UseHint() {
        if (hintCount_ > 0) --hintCount_;
    }

    int GetLevelClock() const { return levelClock_; }
    void SetLevelClock(int ms) { levelClock_ = value_limits::ClampClock(ms); }

    int GetPenaltyScore() const { return penaltyScore_; }
    int GetPenaltyTime() const { return penaltyTime_; }
    int GetBonusScore() const { return bonusScore_; }
    int GetBonusTimeLimitPercentage() const { return bonusTimeLimitPercentage_; }
    // 0 in timeless mode.
    int GetTimeSaveBonusScore() const;

private:
    ScoreManager() = default;

    int penaltyScore_ = 0;
    int scoreSnapshot_ = 0;
    int score_ = 0;
    int levelClock_ = 0;
    int penaltyTime_ = 0;
    int bonusScore_ = 0;
    int bonusTimeLimitPercentage_ = 0;
    int timeSaveBonusScore_ = 0;
    int hintCount_ = 0;
};
