#pragma once
// The saved game of the current player and mode, and the timeless-mode flag.
// The record is written to the player's preferences at every step of the
// game flow, after finds, penalties and puzzle results, and at exit.
#include "framework/core/Str.h"
#include "progress/SavableGameData.h"

class TPrefs;

class GameProgress {
public:
    static constexpr int kMaxHints = 999;

    // Created on first use; binds the script function IsNewUser.
    static GameProgress* Instance();

    int GetLevelClock() const { return record_.levelClock; }
    void SetLevelClock(int v) { record_.levelClock = v; }
    int GetScore() const { return record_.score; }
    void SetScore(int v) { record_.score = v; }
    int GetLevelScore() const { return record_.levelScore; }
    void SetLevelScore(int v) { record_.levelScore = v; }
    int GetHintsUsed() const { return record_.hintsUsed; }
    void SetHintsUsed(int v) { record_.hintsUsed = v; }
    int GetTimeBonus() const { return record_.timeBonus; }
    void SetTimeBonus(int v) { record_.timeBonus = v; }
    int GetQuickBonus() const { return record_.quickBonus; }
    void SetQuickBonus(int v) { record_.quickBonus = v; }
    int GetHintCount() const { return record_.hintCount; }
    void SetHintCount(int n) { record_.hintCount = n > kMaxHints ? kMaxHints : n; }
    int GetFlowIndex() const { return record_.flowIndex; }
    // Setting the flow position starts the record in the present player's
    // and mode's slot.
    void SetFlowIndex(int v);
    int GetPenalty() const { return record_.penalty; }
    void SetPenalty(int v) { record_.penalty = v; }

    void ClearFoundFlags();
    // No scene choice: every object index -1, every found flag 0.
    void ClearSceneObjects();
    void SetSceneObjects(const int indices[10], const bool flags[10]);
    void GetSceneObjects(int indices[10], bool flags[10]) const;

    int GetPlayer() const { return player_; }
    void SetPlayer(int player) { player_ = player; }

    bool IsTimeless() const { return timeless_; }
    void ToggleTimeless() { timeless_ = !timeless_; }
    // Reads the current player's "timelessmode" into the flag.
    bool ReadTimelessFlag();
    void SaveTimelessFlag();
    bool IsNewUser();

    // Whether the player holds a saved game in either mode.
    static bool HasSavedGame(const TPrefs& store, int player);

    bool Load();
    bool WasLoaded() const { return loaded_; }
    // Writes the record into the slot it was read from or started in, and
    // nowhere else: after a switch of player or mode it writes nothing, so no
    // slot ever receives another player's or mode's game.
    void Save();

    // The base key, with "_timeless" appended in timeless mode.
    str MakeKey(const str& base) const;

private:
    GameProgress() = default;

    SavableGameData record_;
    int player_ = 0;
    bool timeless_ = false;
    bool loaded_ = false;
    // The slot of the record in memory.
    int recordPlayer_ = 0;
    bool recordTimeless_ = false;
};
