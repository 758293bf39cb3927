#pragma once
// The players of this machine and their settings: the current player, its
// volumes, display mode and help flags, creating, renaming and deleting
// players, and two flags that windows set for the main loop and the scripts.
// Its operations are also the player functions of the screen scripts.
#include "framework/core/Str.h"

#include <memory>

class PauseScreenHold;
class TPrefs;

class PlayerPrefs {
public:
    // Null before start-up creates it and after exit deletes it.
    static PlayerPrefs* Instance();
    // Replaces (and deletes) any previous instance.
    static PlayerPrefs* Create();
    static void Destroy();

    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    TPrefs& GetStore() { return *store_; }

    // Reading the store.
    int GetCurrentUser();
    int GetNumUsers();
    str GetUserName(int index);
    str GetCurrentUserName();
    str GetGame();
    bool TakeFirstTimeFlag(const str& key);

    // Changing players.
    void CreateNewUser(const str& name);
    void SetCurrentUser(int index);
    // Deleting another player leaves the current player current.
    void DeleteUser(int index);
    void ChangeCurrentUserName(const str& name);
    // Renames player `index`, current or not (and its high-score entry).
    void ChangeUserName(int index, const str& name);
    bool IsNameInUse(const str& name, int index, bool newPlayer);
    bool IsNameInvalid(const str& name);
    str GetLowerCase(const str& text);
    // Deletes every player whose name is invalid and who holds no saved
    // game (at exit).
    void RemoveInvalidPlayers();

    // Settings.
    void ApplyVolumes();
    void ApplyDisplayMode();
    void SyncFullscreenPref();
    void SetFullscreenPref(bool on);
    void ResetOptions();
    // "Symbols on colours": the puzzles draw their colours with a sign each.
    bool IsSymbolsOnColours();
    void SetSymbolsOnColours(bool on);
    // The same for the puzzles: false before the players are loaded.
    static bool SymbolsOnColours();
    bool ToggleFullScreen();
    void ToggleSoundMute();
    void ToggleSaveInfo();
    void ToggleForcedBonusHelp();
    void ToggleForcedPenaltyHelp();
    // The quick-find help is shown once per player: its dialog calls this as it closes.
    void DismissForcedBonusHelp();
    void SetGame(const str& name) { currentGame_ = name; }
    void SetCurrentGameMode(int mode);
    int GetCurrentGameMode() const { return gameMode_; }

    // Script helpers.
    void SetWindowText(const str& child, const str& text);
    void PopAllChildWindows();

    // Flags that windows set and read; screens set the first through a
    // PauseScreenHold.
    bool IsPauseScreenDisabled() { return pauseScreenDisabled_; }
    bool IsMainMenu() { return mainMenu; }
    bool mainMenu = true;

private:
    friend class PauseScreenHold;

    PlayerPrefs();
    void BindScriptFunctions();
    int ReadCurrentPlayerInt(const str& key, int fallback);
    void StoreCurrentPlayerInt(const str& key, int value);
    void FlipCurrentPlayerFlag(const str& key);
    static bool IsDisplayFullscreen();

    std::unique_ptr<TPrefs> store_;
    bool pauseScreenDisabled_ = true;
    const PauseScreenHold* newestPauseScreenHold_ = nullptr;
    int gameMode_ = 0;
    str currentGame_;
};
