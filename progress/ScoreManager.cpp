/*
 * Holds the one score keeper of the game and fills its scoring constants from an XML file. The
 * first call to Instance creates the object and loads the settings before handing it out, so
 * callers find the constants in place.
 */
#include "progress/ScoreManager.h"

#include "framework/data/XmlNode.h"
#include "progress/GameProgress.h"

ScoreManager* ScoreManager::Instance() {
    static ScoreManager* instance = [] {
        auto* created = new ScoreManager();
        created->LoadSettings();
        return created;
    }();
    return instance;
}

// Also resets the running state: a repeated call puts the hint bank back to the configured count
// and zeroes the score and clock. If the document has no children, the constants and the hint bank
// keep their present values.
void ScoreManager::LoadSettings() {
    TXmlNode document;
    document.ParseFile("settings.xml");
    if (document.HasChildren()) {
        TXmlNode settings = document.GetChild("settings");
        settings.ResetChildren();
        using value_limits::ClampPoints;
        hintCount_ = ClampPoints(settings.GetChildContent("HintCount").to_int());
        penaltyScore_ = ClampPoints(settings.GetChildContent("PenaltyScore").to_int());
        penaltyTime_ = value_limits::ClampClock(settings.GetChildContent("PenaltyTime").to_int());
        bonusScore_ = ClampPoints(settings.GetChildContent("BonusScore").to_int());
        bonusTimeLimitPercentage_ =
            value_limits::Clamp(settings.GetChildContent("BonusTimeLimitPercentage").to_int(), 0, 100);
        timeSaveBonusScore_ = ClampPoints(settings.GetChildContent("TimeSaveBonusScore").to_int());
    }
    score_ = 0;
    levelClock_ = 0;
}

int ScoreManager::GetTimeSaveBonusScore() const {
    return GameProgress::Instance()->IsTimeless() ? 0 : timeSaveBonusScore_;
}
