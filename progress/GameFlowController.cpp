#include "progress/GameFlowController.h"

#include "framework/core/Warning.h"
#include "gamekit/DialogSweep.h"
#include "gamekit/LuaText.h"
#include "gamekit/ScriptBridge.h"
#include "framework/data/XmlNode.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenAward.h"


namespace {
const char* const kHighScoreScript = "HiddenObject/Script/hiscore.lua";
}

GameFlowController* GameFlowController::Instance() {
    static GameFlowController* instance = new GameFlowController();
    return instance;
}

GameFlowController::GameFlowController()
    : music_(TSound::Get("HiddenObject/Audio/Music/mainmenumusic.ogg", false, 1001)) {}

void GameFlowController::Load() {
    scripts_.clear();
    information_.clear();
    TXmlNode document;
    document.ParseFile("gameflow.xml");
    TXmlNode flow = document.GetChild("GameFlow");
    flow.ResetChildren();
    TXmlNode screen;
    while (flow.GetNextChild("Screen", &screen)) {
        scripts_.push_back(screen.GetChildContent("Script"));
        information_.push_back(screen.GetChildContent("Information"));
    }
}

str GameFlowController::GetScript(int i) const {
    if (scripts_.empty()) return str();
    if (i < 0 || i >= GetEntryCount()) i = 0;
    return scripts_[i];
}

str GameFlowController::GetCurrentInformation() const {
    if (index_ < 0 || index_ >= GetEntryCount()) return str();
    return information_[index_];
}

int GameFlowController::GetOccurrenceOfCurrent() const {
    if (index_ < 0 || index_ >= GetEntryCount()) return 0;
    int count = 0;
    for (int i = 0; i <= index_; ++i) {
        if (scripts_[i] == scripts_[index_]) ++count;
    }
    return count;
}

void GameFlowController::Open(int index) {
    RunScriptText(LuaCall("SwapToModal", scripts_[index]));
}

void GameFlowController::Next() {
    PopAllChildWindows();
    ++index_;
    if (index_ >= GetEntryCount()) {
        index_ = GetEntryCount();  // stays just past the end however often Next runs
        RunScriptText(LuaCall("SwapToModal", kHighScoreScript));
        music_->Kill();
        music_->Play(true);
        return;
    }
    resuming_ = false;
    GameProgress* progress = GameProgress::Instance();
    progress->SetPenalty(0);
    progress->SetHintsUsed(0);
    progress->SetLevelScore(0);
    progress->SetQuickBonus(0);
    progress->SetTimeBonus(0);
    // The save copies the score manager's clock, which still holds the time of
    // the screen just left: the new screen's first record starts at 0.
    progress->SetLevelClock(0);
    ScoreManager::Instance()->SetLevelClock(0);
    // A scene's choice of objects belongs to that scene: the screens after it
    // save none, so that a record continued after the flow has changed (a
    // longer game puts a scene where a puzzle was) never hands a finished
    // choice to another scene.
    progress->ClearSceneObjects();
    progress->SetFlowIndex(index_);
    progress->Save();
    ScreenAward::Forget();
    Open(index_);
}

void GameFlowController::JumpTo(int i) {
    index_ = i;
    Next();
}

void GameFlowController::ResumeSavedGame() {
    int saved = GameProgress::Instance()->GetFlowIndex();
    if (saved < 0) saved = 0;
    if (saved >= GetEntryCount()) {
        // The saved position does not belong to this game's flow (its data
        // changed, or the record is damaged): start the flow afresh.
        Warn(str::format("umbravale: saved flow position %d is outside gameflow.xml (%d screens); starting anew", saved,
                         GetEntryCount()));
        Reset();
        Next();
        return;
    }
    resuming_ = true;
    index_ = saved;
    Open(index_);
}

void GameFlowController::PlayMusicOnce() {
    if (musicStarted_) return;
    musicStarted_ = true;
    music_->Play(true);
}

void GameFlowController::PauseMusic(bool paused) { music_->Pause(paused); }
