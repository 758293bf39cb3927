/*
 * Holds one saved-game record in memory and moves it to and from the preferences slot chosen by
 * player number and mode. Load and SetFlowIndex tie the record to the present slot, and Save
 * writes only while player and mode still match it. Level clock, hint count and score are taken
 * from ScoreManager at each save, so a value meant to be saved must be set there too.
 */
#include "progress/GameProgress.h"

#include "gamekit/ScriptBridge.h"
#include "framework/data/Prefs.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"

GameProgress* GameProgress::Instance() {
    static GameProgress* instance = [] {
        auto* created = new GameProgress();
        BindFunction("IsNewUser", created, &GameProgress::IsNewUser);
        return created;
    }();
    return instance;
}

void GameProgress::ClearFoundFlags() {
    for (auto& f : record_.foundFlags) f = 0;
}

void GameProgress::ClearSceneObjects() {
    for (auto& index : record_.sceneObjects) index = -1;
    ClearFoundFlags();
}

void GameProgress::SetSceneObjects(const int indices[10], const bool flags[10]) {
    for (int i = 0; i < SavableGameData::kObjectCount; ++i) {
        record_.sceneObjects[i] = indices[i];
        record_.foundFlags[i] = flags[i] ? 1 : 0;
    }
}

void GameProgress::GetSceneObjects(int indices[10], bool flags[10]) const {
    for (int i = 0; i < SavableGameData::kObjectCount; ++i) {
        indices[i] = record_.sceneObjects[i];
        flags[i] = record_.foundFlags[i] != 0;
    }
}

void GameProgress::SetFlowIndex(int v) {
    record_.flowIndex = v;
    recordPlayer_ = player_;
    recordTimeless_ = timeless_;
}

str GameProgress::MakeKey(const str& base) const {
    return timeless_ ? base + "_timeless" : base;
}

bool GameProgress::ReadTimelessFlag() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return timeless_;
    // A player with no stored flag reads 0, so the normal mode is the default.
    timeless_ = prefs->GetStore().GetInt("timelessmode", 0, prefs->GetCurrentUser()) == 1;
    return timeless_;
}

void GameProgress::SaveTimelessFlag() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return;
    prefs->GetStore().SetInt("timelessmode", timeless_ ? 1 : 0, player_, true);
}

bool GameProgress::IsNewUser() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return true;
    // The flag reads 1 until Save stores 0. MakeKey gives each mode its own flag, so a player can
    // be new in one mode and not in the other.
    return prefs->GetStore().GetInt(MakeKey("newUser"), 1, player_) == 1;
}

bool GameProgress::HasSavedGame(const TPrefs& store, int player) {
    return store.Has("SavableGameData", player) || store.Has("SavableGameData_timeless", player);
}

bool GameProgress::Load() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs) return false;
    SavableGameData::Bytes bytes{};
    // Any result but kRecordRead leaves the record in memory and its slot as they were.
    loaded_ = prefs->GetStore().GetBinary(MakeKey("SavableGameData"), bytes.data(), bytes.size(), player_) ==
              TPrefs::kRecordRead;
    if (loaded_) {
        record_ = SavableGameData::Decode(bytes);
        record_.ClampToRanges();
        recordPlayer_ = player_;
        recordTimeless_ = timeless_;
    }
    return loaded_;
}

void GameProgress::Save() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    // A flow position of -1 marks a record with no place in the flow, which is not written.
    if (!prefs || record_.flowIndex == -1) return;
    if (recordPlayer_ != player_ || recordTimeless_ != timeless_) return;
    ScoreManager* score = ScoreManager::Instance();
    record_.levelClock = score->GetLevelClock();
    // Going through the setter caps the count: 1200 hints are saved as 999.
    SetHintCount(score->GetHintCount());
    record_.score = score->GetScore();
    TPrefs& store = prefs->GetStore();
    const auto bytes = record_.Encode();
    store.SetBinary(MakeKey("SavableGameData"), bytes.data(), bytes.size(), player_, true);
    store.SetInt(MakeKey("newUser"), 0, player_, true);
    SaveTimelessFlag();
    loaded_ = false;
}
