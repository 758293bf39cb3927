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

void ScoreManager::LoadSettings() {
    TXmlNode document;
    document.ParseFile("settings.xml");
    if (document.HasChildren()) {
        TXmlNode settings = document.GetChild("settings");
        settings.ResetChildren();
        hintCount_ = settings.GetChildContent("HintCount").to_int();
        penaltyScore_ = settings.GetChildContent("PenaltyScore").to_int();
        penaltyTime_ = settings.GetChildContent("PenaltyTime").to_int();
        bonusScore_ = settings.GetChildContent("BonusScore").to_int();
        bonusTimeLimitPercentage_ = settings.GetChildContent("BonusTimeLimitPercentage").to_int();
        timeSaveBonusScore_ = settings.GetChildContent("TimeSaveBonusScore").to_int();
    }
    score_ = 0;
    levelClock_ = 0;
}

int ScoreManager::GetTimeSaveBonusScore() const {
    return GameProgress::Instance()->IsTimeless() ? 0 : timeSaveBonusScore_;
}
