/*
 * Keeps the settings of all players in one store, under player numbers that run from 0 without
 * gaps; the number -1 holds what belongs to no player, such as which one is current. Most option
 * methods read or write under the current player. SetCurrentUser is the central step: creating,
 * deleting and starting up all pass through it, and it brings sound, display, language and
 * GameProgress into line with the player. Instance returns null before Create and after Destroy,
 * so callers must test it.
 */
#include "progress/PlayerPrefs.h"

#include "progress/PlayerLanguage.h"

#include "gamekit/DialogSweep.h"
#include "gamekit/ScriptBridge.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/GameState.h"
#include "framework/data/Prefs.h"
#include "framework/platform/Platform.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"
#include "progress/HighScoreTable.h"

namespace {
PlayerPrefs* instance = nullptr;

// Levels are stored in thousandths, so 750 plays at a volume of 0.75.
constexpr int kDefaultLevel = 750;
}  // namespace

PlayerPrefs* PlayerPrefs::Instance() { return instance; }

PlayerPrefs* PlayerPrefs::Create() {
    // The old object goes first, so that its destructor drops its script bindings before the new
    // object makes its own.
    Destroy();
    instance = new PlayerPrefs();
    // The pointer must already be set here, because player_language::Apply, called from
    // SetCurrentUser, finds this object through Instance.
    instance->SetCurrentUser(instance->store_->GetInt("curuser", -1, -1));
    return instance;
}

void PlayerPrefs::Destroy() {
    delete instance;
    instance = nullptr;
}

PlayerPrefs::PlayerPrefs() {
    BindScriptFunctions();
    store_ = std::make_unique<TPrefs>(true);
}

// The script bindings hold this object's address and must not outlive it.
PlayerPrefs::~PlayerPrefs() { ScriptBridge::Forget(this); }

void PlayerPrefs::BindScriptFunctions() {
    BindFunction("ToggleFullScreen", this, &PlayerPrefs::ToggleFullScreen);
    BindFunction("ToggleSoundMute", this, &PlayerPrefs::ToggleSoundMute);
    BindFunction("SetCurrentGameMode", this, &PlayerPrefs::SetCurrentGameMode);
    BindFunction("GetNumUsers", this, &PlayerPrefs::GetNumUsers);
    BindFunction("CreateNewUser", this, &PlayerPrefs::CreateNewUser);
    BindFunction("SetCurrentUser", this, &PlayerPrefs::SetCurrentUser);
    BindFunction("GetCurrentUser", this, &PlayerPrefs::GetCurrentUser);
    BindFunction("ChangeCurrentUserName", this, &PlayerPrefs::ChangeCurrentUserName);
    BindFunction("ChangeUserName", this, &PlayerPrefs::ChangeUserName);
    BindFunction("DeleteUser", this, &PlayerPrefs::DeleteUser);
    BindFunction("SetWindowText", this, &PlayerPrefs::SetWindowText);
    BindFunction("IsNameInUse", this, &PlayerPrefs::IsNameInUse);
    BindFunction("IsNameInvalid", this, &PlayerPrefs::IsNameInvalid);
    BindFunction("IsPauseScreenDisabled", this, &PlayerPrefs::IsPauseScreenDisabled);
    BindFunction("IsMainMenu", this, &PlayerPrefs::IsMainMenu);
    BindFunction("GetLowerCase", this, &PlayerPrefs::GetLowerCase);
    BindFunction("GetGame", this, &PlayerPrefs::GetGame);
    BindFunction("PopAllChildWindows", this, &PlayerPrefs::PopAllChildWindows);
    BindFunction("ToggleSaveInfo", this, &PlayerPrefs::ToggleSaveInfo);
    BindFunction("ToggleForcedBonusHelp", this, &PlayerPrefs::ToggleForcedBonusHelp);
    BindFunction("ToggleForcedPenaltyHelp", this, &PlayerPrefs::ToggleForcedPenaltyHelp);
    BindFunction("DismissForcedBonusHelp", this, &PlayerPrefs::DismissForcedBonusHelp);
}

bool PlayerPrefs::IsDisplayFullscreen() {
    TPlatform* platform = TPlatform::GetInstance();
    return platform && platform->IsFullscreen();
}

int PlayerPrefs::GetCurrentUser() { return store_->GetInt("curuser", -1, -1); }
int PlayerPrefs::GetNumUsers() { return store_->GetNumUsers(); }
str PlayerPrefs::GetUserName(int index) { return store_->GetStr("name", "", index); }
str PlayerPrefs::GetCurrentUserName() { return GetUserName(store_->GetInt("curuser", 0, -1)); }

int PlayerPrefs::ReadCurrentPlayerInt(const str& key, int fallback) {
    return store_->GetInt(key, fallback, GetCurrentUser());
}

void PlayerPrefs::StoreCurrentPlayerInt(const str& key, int value) {
    store_->SetInt(key, value, GetCurrentUser(), true);
}

void PlayerPrefs::FlipCurrentPlayerFlag(const str& key) {
    // A missing flag counts as 1, so the first flip stores 0.
    StoreCurrentPlayerInt(key, ReadCurrentPlayerInt(key, 1) == 1 ? 0 : 1);
}

str PlayerPrefs::GetGame() {
    if (currentGame_.empty()) return str();
    // The name is given only while the game's info flag is on, as it is until ToggleSaveInfo turns
    // it off; after that scripts get an empty name.
    return ReadCurrentPlayerInt(currentGame_ + "info", 1) == 1 ? currentGame_ : str();
}

// True once per player and key: a missing flag reads 1, and 0 is stored before returning, so later
// calls give false.
bool PlayerPrefs::TakeFirstTimeFlag(const str& key) {
    if (ReadCurrentPlayerInt(key, 1) != 1) return false;
    StoreCurrentPlayerInt(key, 0);
    return true;
}

void PlayerPrefs::SetCurrentUser(int i) {
    // Only -1 (no player) and existing players can be made current.
    if (i >= GetNumUsers() || i < -1) return;
    // Stored before the rest because ApplyVolumes and player_language::Apply look up the current
    // player themselves. With -1 the volumes stay as the last player had them.
    store_->SetInt("curuser", i, -1, true);
    if (i >= 0) ApplyVolumes();
    // If the record in memory belongs to another player, GameProgress::Save now writes nothing
    // until Load or SetFlowIndex ties a record to this one.
    GameProgress::Instance()->SetPlayer(i);
    // A player with no stored choice keeps the mode the display is in now.
    const bool full = store_->GetInt("fullscreen", IsDisplayFullscreen() ? 1 : 0, i) == 1;
    if (TPlatform* platform = TPlatform::GetInstance()) platform->SetDisplay(800, 600, full);
    player_language::Apply();
}

void PlayerPrefs::CreateNewUser(const str& name) {
    // Numbers have no gaps, so the count is also the first free number.
    const int n = GetNumUsers();
    store_->SetStr("name", name.trim_right(), n, true);
    // The levels are read while the previous player is still current, so the new player starts
    // with the sound as it is now.
    const int soundLevel = ReadCurrentPlayerInt("soundlevel", kDefaultLevel);
    const int musicLevel = ReadCurrentPlayerInt("musiclevel", kDefaultLevel);
    const int soundOff = ReadCurrentPlayerInt("soundoff", 0);
    store_->SetInt("soundlevel", soundLevel, n, true);
    store_->SetInt("musiclevel", musicLevel, n, true);
    store_->SetInt("soundoff", soundOff, n, true);
    store_->SetInt("fullscreen", IsDisplayFullscreen() ? 1 : 0, n, true);
    // SetCurrentUser refuses numbers at or above the player count, so the new player's entries
    // have to be stored before this.
    SetCurrentUser(n);
    // GameProgress::Save copies clock and score from the score manager; without the reset the
    // previous player's values would enter the new player's record.
    ScoreManager::Instance()->SetLevelClock(0);
    ScoreManager::Instance()->SetScore(0);
    GameProgress::Instance()->SetPlayer(n);
}

void PlayerPrefs::DeleteUser(int i) {
    // Read before the deletion, which shifts the numbers.
    const int current = GetCurrentUser();
    if (!store_->DeleteUser(i)) return;
    // With player 3 current, deleting 1 makes the same player number 2, while deleting 5 leaves
    // number 3 as it is.
    if (i != current) {
        // The players after the deleted one move down a place.
        SetCurrentUser(i < current ? current - 1 : current);
        return;
    }
    // The player who moves into the freed place becomes current. If the last of three is deleted,
    // two remain and number 2 becomes 1; if the sole player is deleted, 0 becomes -1, meaning no
    // player.
    if (i == GetNumUsers()) --i;
    SetCurrentUser(i);
}

void PlayerPrefs::RemoveInvalidPlayers() {
    int i = 0;
    // The count is read again on each pass because a deletion shortens the list.
    while (i < GetNumUsers()) {
        // A player with a saved game is kept whatever its name: deleting it
        // would lose the game.
        if (IsNameInvalid(GetUserName(i)) && !GameProgress::HasSavedGame(*store_, i)) {
            DeleteUser(i);  // the next player moves down into i
        } else {
            ++i;
        }
    }
}

void PlayerPrefs::ChangeCurrentUserName(const str& name) { ChangeUserName(store_->GetInt("curuser", 0, -1), name); }

void PlayerPrefs::ChangeUserName(int index, const str& name) {
    if (index < 0 || index >= GetNumUsers()) return;
    // Comes before the new name is stored, since the old name is needed to find the score entry.
    HighScoreTable::Instance().RenamePlayer(GetUserName(index), name);
    store_->SetStr("name", name, index, true);
}

bool PlayerPrefs::IsNameInUse(const str& name, int index, bool newPlayer) {
    const str wanted = name.downcase();
    // A player may keep the same name or change only its case. Returning here also skips the score
    // table, where the player's own entry would count as a clash.
    if (!newPlayer && GetUserName(index).downcase() == wanted) return false;
    for (int i = 0; i < GetNumUsers(); ++i) {
        if (GetUserName(i).downcase() == wanted) return true;
    }
    // Scores are kept by name alone, so a name still in the table counts as taken even when no
    // such player exists.
    return HighScoreTable::Instance().ContainsName(name);
}

bool PlayerPrefs::IsNameInvalid(const str& name) { return name.empty() || name[0] == ' '; }

str PlayerPrefs::GetLowerCase(const str& text) { return text.downcase().trim_right(); }

void PlayerPrefs::ApplyVolumes() {
    TSoundManager* sound = TSoundManager::GetInstance();
    const float effects = ReadCurrentPlayerInt("soundlevel", kDefaultLevel) / 1000.0f;
    const float music = ReadCurrentPlayerInt("musiclevel", kDefaultLevel) / 1000.0f;
    // Types 1000 and 0 follow the effects level and type 1001 the music level. Muting uses the
    // overall volume instead, so the stored levels survive it.
    sound->SetTypeVolume(1000, effects);
    sound->SetTypeVolume(0, effects);
    sound->SetTypeVolume(1001, music);
    sound->SetVolume(ReadCurrentPlayerInt("soundoff", 0) == 0 ? 1.0f : 0.0f);
}

// Besides the display, this brings in the current player's timeless flag and volumes. With no
// stored choice the game goes fullscreen.
void PlayerPrefs::ApplyDisplayMode() {
    const bool full = ReadCurrentPlayerInt("fullscreen", 1) == 1;
    if (TPlatform* platform = TPlatform::GetInstance()) platform->SetDisplay(800, 600, full);
    GameProgress::Instance()->ReadTimelessFlag();
    ApplyVolumes();
}

// Works the opposite way to ApplyDisplayMode: the display's actual state is stored, and a button
// named fullscreen in the top window is set to match.
void PlayerPrefs::SyncFullscreenPref() {
    const bool full = IsDisplayFullscreen();
    StoreCurrentPlayerInt("fullscreen", full ? 1 : 0);
    TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    if (!top) return;
    TWindow* box = top->GetChildWindow("fullscreen", -1);
    if (box && box->IsKindOf(TButton::ClassId())) static_cast<TButton*>(box)->SetOn(full);
}

void PlayerPrefs::SetFullscreenPref(bool on) { StoreCurrentPlayerInt("fullscreen", on ? 1 : 0); }

bool PlayerPrefs::IsSymbolsOnColours() { return ReadCurrentPlayerInt("symbolsoncolours", 0) == 1; }

bool PlayerPrefs::SymbolsOnColours() {
    PlayerPrefs* prefs = Instance();
    return prefs && prefs->IsSymbolsOnColours();
}

void PlayerPrefs::SetSymbolsOnColours(bool on) { StoreCurrentPlayerInt("symbolsoncolours", on ? 1 : 0); }

// Only stores the defaults; sound and display change when ApplyVolumes or ApplyDisplayMode next
// reads them.
void PlayerPrefs::ResetOptions() {
    StoreCurrentPlayerInt("soundlevel", kDefaultLevel);
    StoreCurrentPlayerInt("musiclevel", kDefaultLevel);
    StoreCurrentPlayerInt("soundoff", 0);
    StoreCurrentPlayerInt("fullscreen", 1);
    StoreCurrentPlayerInt("symbolsoncolours", 0);
}

bool PlayerPrefs::ToggleFullScreen() {
    TPlatform* platform = TPlatform::GetInstance();
    if (!platform) return false;
    const bool wanted = !platform->IsFullscreen();
    // The choice is stored only after the platform accepts the switch, so a failed one leaves the
    // old preference.
    if (!platform->SetFullscreen(wanted)) return false;
    StoreCurrentPlayerInt("fullscreen", wanted ? 1 : 0);
    return true;
}

void PlayerPrefs::ToggleSoundMute() {
    const int muted = (ReadCurrentPlayerInt("soundoff", 0) + 1) % 2;
    // The state is set before the volume because the volume follows QueryMuteGame, not the flag
    // directly.
    TGameState::GetInstance()->SetState(TGameState::kMute, muted);
    StoreCurrentPlayerInt("soundoff", muted);
    TSoundManager::GetInstance()->SetVolume(TGameState::GetInstance()->QueryMuteGame() ? 0.0f : 1.0f);
}

void PlayerPrefs::ToggleSaveInfo() { FlipCurrentPlayerFlag(currentGame_ + "info"); }
void PlayerPrefs::ToggleForcedBonusHelp() { FlipCurrentPlayerFlag("bonuschkbox"); }
void PlayerPrefs::ToggleForcedPenaltyHelp() { FlipCurrentPlayerFlag("penaltychkbox"); }
// Storing 0 instead of flipping means a second call cannot turn the help back on.
void PlayerPrefs::DismissForcedBonusHelp() { StoreCurrentPlayerInt("bonuschkbox", 0); }

void PlayerPrefs::SetCurrentGameMode(int mode) {
    // As an unsigned value a negative mode becomes very large, so one comparison admits just 0 and
    // 1.
    if (static_cast<unsigned>(mode) <= 1) gameMode_ = mode;
}

void PlayerPrefs::SetWindowText(const str& child, const str& text) {
    TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    if (!top) return;
    TWindow* window = top->GetChildWindow(child, -1);
    // The class is checked before the cast, so a child of another kind is left alone.
    if (window && window->IsKindOf(TText::ClassId())) static_cast<TText*>(window)->SetText(text);
}

// The leading colons pick the free function; without them the method would call itself without
// end.
void PlayerPrefs::PopAllChildWindows() { ::PopAllChildWindows(); }
