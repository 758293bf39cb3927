/*
 * Sets up a scene window, tears it down, and answers the messages and keys that reach it. The
 * constructor loads the level and restores the saved clock; Init relies on that when it binds the
 * script functions and lays out the names, and PostChildrenInit then hides the buttons.
 * HandleMessage offers each message to the pause latch first and acts on the rest by name. Sounds,
 * popups and the restart offer share the level's state and the results card's, which decide what
 * is allowed at a given moment.
 */
#include "hiddenobject/HiddenObjectGame.h"

#include "gamekit/ScriptBridge.h"
#include "hiddenobject/NameRows.h"
#include "hiddenobject/SceneQueries.h"
#include "framework/core/GameState.h"
#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "framework/platform/Platform.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenFader.h"
#include "progress/HighScoreTable.h"

namespace {
const char* const kVeil = "HiddenObject/UI/Background/pausescreen";

str playerName() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    return prefs ? prefs->GetCurrentUserName() : str();
}

// The string table in the player's language, with the names of the level's
// objects merged over it; they lie beside the level file.
void prepareStringTables(const str& levelFile) {
    TStringTable* strings = TStringTable::GetInstance();
    strings->LoadLocalStringTable("strings.xml");
    strings->MergeLocalStringTable(levelFile.replace("Level.xml", "objectNameList.xml"));
}
}  // namespace

HiddenObjectGame::HiddenObjectGame() {
    pauseHold_.Set(true);
    prepareStringTables(GameFlowController::Instance()->GetCurrentInformation());
    TGameState::GetInstance()->SetState("++PlayedSimpleGame", 0);
    TPlatform::SetConfig("vsync", "1");

    TXmlNode messages;
    messages.ParseFile(TStringTable::GetInstance()->LocalFile("messagestrings.xml"));
    const TXmlNode texts = messages.GetChild("statistics").GetChild("messages");
    hurryUpText_ = texts.GetChildContent("hurryup");
    oneMinuteText_ = texts.GetChildContent("underminuteLeft");

    loadScreen_.Setup(level_.LoadLevel());
    pauseScreen_.LoadPictures();
    SetUpPopups();
    ReadCommonData();

    // The limit comes from the level, so this has to follow LoadLevel.
    clock_.SetLimit(level_.GetLevelTime());
    GameProgress* progress = GameProgress::Instance();
    // A loaded game puts the saved time into both ScoreManager and clock_, so the two agree; a new
    // one sets ScoreManager's clock to 0.
    if (progress->WasLoaded()) {
        ScoreManager::Instance()->SetLevelClock(progress->GetLevelClock());
        clock_.SetElapsed(progress->GetLevelClock());
    } else {
        ScoreManager::Instance()->SetLevelClock(0);
    }
    panel_.SetHintCount(ScoreManager::Instance()->GetHintCount());
    level_.RestoreChosenObjects();

    banner_.SetPicture("Mastermind/Image/retryscreen", 26);
    banner_.SetHeader(hurryUpText_, 26);
    bannerClock_.SetLimit(kBannerTime);
    hurryUpPending_ = true;
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->SetGame("hiddenObjectGame");
    RegisterSceneQueries(this);
}

// The queries and script bindings go first, because both were given a raw pointer to this window
// and must not reach it once its members are destroyed.
HiddenObjectGame::~HiddenObjectGame() {
    UnregisterSceneQueries(this);
    ScriptBridge::Forget(this);
    for (const TSoundRef& sound : {hintSound_, foundSound_, misclickSound_, quickFindSound_}) {
        if (sound) sound->Kill();
    }
    KillMusic();
    loadScreen_.Release();
}

void HiddenObjectGame::SetUpPopups() {
    gameOverPopup_.Configure(kVeil, "HiddenObject/UI/Background/dialog", "HiddenObject/Script/gameover.lua");
    restartPopup_.Configure(kVeil, "HiddenObject/UI/Background/smalldialog", "HiddenObject/Script/resetyesno.lua");
    penaltyHelpPopup_.Configure(kVeil, "HiddenObject/UI/Background/dialog", "HiddenObject/script/penaltyforcedhelp.lua");
    bonusHelpPopup_.Configure(kVeil, "HiddenObject/UI/Background/dialog", "HiddenObject/script/bonusforcedhelp.lua");
    helpPopup_.Configure(kVeil, "HiddenObject/UI/HelpWindow/background", "HiddenObject/Script/hiddenobjectgamehelp.lua");
}

void HiddenObjectGame::ReadCommonData() {
    TXmlNode document;
    document.ParseFile("common.xml");
    const TXmlNode names = document.GetChild("common").GetChild("HiddenObject");
    const auto sound = [&names](const char* key) {
        return TSound::Get(names.GetChildContent(key), false, TSound::kEffectsType);
    };
    hintSound_ = sound("HintSfx");
    foundSound_ = sound("ObjectFoundSfx");
    misclickSound_ = sound("MisClickSfx");
    quickFindSound_ = sound("QuickFoundSfx");
    // Only the name is kept here; Init passes it to effects_.
    hintEffectScript_ = names.GetChildContent("HintPfx");
}

void HiddenObjectGame::Init(TWindowStyle& style) {
    BindFunction("SendGameMessage", this, &HiddenObjectGame::HandleMessage);
    BindFunction("OnKeyDown", this, &HiddenObjectGame::OnKeyDown);
    BindFunction("IsRestartOffered", this, &HiddenObjectGame::IsRestartOffered);
    results_.CreateGraphics(style);
    StartWindowAnimation(0, true, true, false);
    // Key focus matters here: OnKeyDown takes play keys only while this window has the focus.
    if (TModalWindow* modal = FindParentModal()) modal->SetDefaultFocus(this);
    workingNames_ = level_.GetListedNames();
    // The effect must be read before LayOutStartNames, which chooses its layout by it.
    textEffect_ = ReadTextEffects();
    panel_.SetMode(textEffect_);
    LayOutStartNames();
    effects_.Load(hintEffectScript_);
    resultsSound_ = TSound::Get("HiddenObject/Audio/Sfx/screenpopup.ogg", true, TSound::kEffectsType);
    hintButton_.Setup("HiddenObject/UI/Button/hintnormal", "HiddenObject/UI/Button/hintmousedown",
                      "HiddenObject/UI/Button/hintmouseover",
                      TVec2(style.GetNumber("hint_x", 725), style.GetNumber("hint_y", 567)), "hint");
    // The threshold is a static setting, so it also applies to scene objects outside this window
    // and stays after the window closes.
    SceneObject::SetAlphaThreshold(style.GetInt("alphaThreshold", 150));
}

void HiddenObjectGame::PostChildrenInit(TWindowStyle& style) {
    TWindow::PostChildrenInit(style);
    ShowChild("pause", false);
    ShowChild("hint", false);
    ShowChild("reset", false);
    hintButton_.SetEnabled(false);
    lastTime_ = GetWindowAnim()->GetTime();
}

// Lays out a new scene's names in full. A resumed scene depends on the text effect: with three
// names of which the second was found, SHRINK_TEXT_ON lays out the two others, while the other
// effects lay out all three and mark the second.
void HiddenObjectGame::LayOutStartNames() {
    if (!level_.IsResumed()) {
        SortNamesByLength(workingNames_);
        panel_.LayOutNames(workingNames_);
        return;
    }
    const std::vector<str> names = level_.GetListedNames();
    const bool* found = level_.GetFoundFlags();
    if (textEffect_ == SHRINK_TEXT_ON) {
        workingNames_.clear();
        // The flags run parallel to the names, and the second bound keeps the index below
        // kListedCount even if the level lists more names.
        for (std::size_t i = 0; i < names.size() && i < kListedCount; ++i) {
            if (!found[i]) workingNames_.push_back(names[i]);
        }
        SortNamesByLength(workingNames_);
        panel_.LayOutNames(workingNames_);
        return;
    }
    // A copy is sorted because MarkFoundNames needs the names in the level's order, where names[i]
    // still belongs to found[i].
    std::vector<str> sorted = names;
    SortNamesByLength(sorted);
    panel_.LayOutNames(sorted);
    panel_.MarkFoundNames(names, found);
}

void HiddenObjectGame::ShowChild(const char* name, bool shown) {
    TWindow* child = GetChildWindow(name, -1);
    if (!child) return;
    // Changes just the visibility bit, so the child's other flags survive.
    const unsigned flags = child->GetFlags();
    child->SetFlags(shown ? flags | kVisible : flags & ~kVisible);
}

void HiddenObjectGame::PauseSounds(bool paused) {
    if (const TSoundRef& music = level_.GetMusic()) music->Pause(paused);
    PauseEffectSounds(paused);
}

// Leaves the music alone, so the pauseSfx and resumeSfx messages affect effects only; PauseSounds
// adds the music for a real pause.
void HiddenObjectGame::PauseEffectSounds(bool paused) {
    for (const TSoundRef& sound : {foundSound_, quickFindSound_, hintSound_}) {
        if (sound) sound->Pause(paused);
    }
}

// The callback of pauseLatch_. Releasing the pause also starts the window animation again, with
// the same arguments as in Init.
void HiddenObjectGame::HoldForPause(bool held) {
    PauseSounds(held);
    if (!held) StartWindowAnimation(0, true, true, false);
}

// Several messages call this and the destructor calls it again, so it may run more than once for
// one level.
void HiddenObjectGame::KillMusic() {
    if (const TSoundRef& music = level_.GetMusic()) music->Kill();
}

bool HiddenObjectGame::IsOpenPlayPoint(const TPoint& point) {
    // The panel and the hint button are members with their own hit areas, so they are ruled out
    // before the modal window is asked which window lies at the point. Without an owner modal, no
    // point is open.
    if (panel_.IsOverPanel(point) || hintButton_.Covers(point)) return false;
    TModalWindow* modal = GetOwnerModal();
    return modal && modal->GetWindowAt(point) == this;
}

bool HiddenObjectGame::IsOverlayActive() const { return pauseScreen_.IsRunning() || IsPopupRunning(); }

bool HiddenObjectGame::IsPopupRunning() const {
    return gameOverPopup_.IsRunning() || restartPopup_.IsRunning() || penaltyHelpPopup_.IsRunning() ||
           bonusHelpPopup_.IsRunning() || helpPopup_.IsRunning();
}

// A finished scene is never thrown away, and a timed scene never trades a
// short clock for a fresh one: a timed player's way back is the time-out.
bool HiddenObjectGame::IsRestartOffered() {
    // Asks IsPopupRunning rather than IsOverlayActive, so a running pause screen does not withdraw
    // the offer from the pause menu.
    return GameProgress::Instance()->IsTimeless() && level_.IsPlayable() && !level_.IsComplete() && !levelLost_ &&
           !results_.IsRunning() && !IsPopupRunning();
}

void HiddenObjectGame::HandleMessage(const str& message) {
    // A message the latch handles goes no further. The second argument is false while the results
    // card runs.
    if (pauseLatch_.Handle(message, !results_.IsRunning())) return;
    ScoreManager* score = ScoreManager::Instance();
    if (message == "quit") {
        level_.SaveChosenObjects();
        HighScoreTable::Instance().Submit(playerName(), score->GetScore());
        KillMusic();
    } else if (message == "hint") {
        // A hint request is dropped, not queued, while the results card or the banner is up.
        if (!results_.IsRunning() && !banner_.IsShown()) TryUseHint();
    } else if (message == "gamelose") {
        // The clock is zeroed and a new choice of objects made before saving, so that the lost
        // attempt's choice is not what gets stored.
        score->SetLevelClock(0);
        level_.ChooseObjects();
        level_.SaveChosenObjects();
        KillMusic();
    } else if (message == "resetgame_trigger") {
        // The offer is checked again here because a script can send this message whatever its
        // button shows. The overlay test then keeps the dialog from opening over the pause screen.
        // The hold set here is released by resetgame_no, while resetgame leads to RestartLevel.
        if (!IsRestartOffered()) return;
        if (!IsOverlayActive()) {
            pauseHold_.Set(true);
            restartPopup_.Start();
        }
    } else if (message == "resetgame_no") {
        pauseHold_.Set(false);
    } else if (message == "resetgame") {
        RestartLevel();
    } else if (message == "next") {
        // Music stops and the fade begins with its command already set; the choice of objects and
        // the score are then stored.
        KillMusic();
        ScreenFader::Instance()->SetCommand("next");
        ScreenFader::Instance()->StartFadeOut();
        level_.SaveChosenObjects();
        HighScoreTable::Instance().Submit(playerName(), score->GetScore());
        ++startCounter_;
        // The card's button has done its part; it must not stand over the fade.
        ShowChild("ok", false);
    } else if (message == "pauseSfx") {
        PauseEffectSounds(true);
    } else if (message == "resumeSfx") {
        PauseEffectSounds(false);
    }
}

bool HiddenObjectGame::OnKeyDown(char key, unsigned flags) {
    // Escape becomes a pause message, but the function carries on and the key still passes through
    // the checks below.
    if (key == static_cast<char>(TEvent::kEscape) && !results_.IsRunning()) HandleMessage("pause");
    const bool onScene = TWindowManager::GetInstance()->GetFocusWindow() == this;
    if (onScene && !(flags & (TEvent::kControl | TEvent::kAlt)) && OnPlayKey(key, flags)) return true;
    // The focus ring's keys go on to the modal window.
    const bool ringKey = key == TEvent::kTab || key == TEvent::kLeft || key == TEvent::kRight ||
                         key == TEvent::kUp || key == TEvent::kDown || key == TEvent::kEnter || key == TEvent::kSpace;
    // False lets a key travel on. Tab returns false unless OnPlayKey took it; a letter returns
    // true even if nothing used it, so it stops here.
    return !ringKey;
}
