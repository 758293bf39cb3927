// The Concentration window: construction, the start of each game, and the
// scripts' messages.
#include "minigames/Concentration.h"

#include "gamekit/GameFont.h"
#include "gamekit/GreyedControl.h"
#include "gamekit/ScriptBridge.h"
#include "framework/data/StringTable.h"
#include "framework/core/Event.h"
#include "framework/core/Random.h"
#include "framework/data/XmlNode.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "gamekit/PlaySeed.h"
#include "minigames/ConcentrationLevel.h"
#include "minigames/ConcentrationQueries.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScreenFader.h"

namespace {
const TColor kCreatedTextColor(1, 1, 0, 1);
const char* const kPanelPicture = "Mastermind/Image/retryscreen";

// Every button the screen script gives the puzzle.
const char* const kButtons[] = {"skip", "pause", "hint", "skip_Disabled", "pause_Disabled",
                                "rebus_ok", "ok", "retry_yes", "retry_no"};

// The caller owns the text and must hand it to TTextGraphic::Destroy, as the destructor does.
TTextGraphic* makeText(int size) { return TTextGraphic::Create("0", 500, 100, 0, kGameFont, size, kCreatedTextColor); }
}  // namespace

// Prepares what needs no child windows or script bindings: sounds, texts, popups and settings. The
// bindings, the board and the first deal wait for Init.
Concentration::Concentration() {
    clock_.SetLimit(0);
    music_ = TSound::Get("Concentration/Audio/music/concentationbg.ogg", false, TSound::kMusicType);
    hintAndTimeText_ = makeText(32);
    matchText_ = makeText(16);
    noMatchText_ = makeText(16);
    celebration_.Load("ParticleEffectsLibrary/win.lua");
    celebration_.GetScript()->DoLuaString("globalDraw  = false;", -1, 0);
    music_->Play(true);
    LoadConfig();

    TXmlNode messages;
    // The texts come from the string table's local file, so the retry offers follow the game's
    // language.
    messages.ParseFile(TStringTable::GetInstance()->LocalFile("messagestrings.xml"));
    const TXmlNode texts = messages.GetChild("statistics").GetChild("messages");
    retryHeader_ = texts.GetChildContent("retryheader");
    const TXmlNode offers = messages.GetChild("statistics").GetChild("concentration");
    retrySlowText_ = offers.GetChildContent("retryslowtext");
    retryBestText_ = offers.GetChildContent("retrybesttext");

    results_.CreateGraphics();
    ScreenFader::Instance()->StartFadeIn();
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->SetGame("concentration");
    pausePopup_.Configure("", "HiddenObject/UI/Background/dialog", "HiddenObject/Script/pause.lua");
    skipPopup_.Configure("", "HiddenObject/UI/Background/smalldialog", "HiddenObject/Script/skip.lua");
    helpPopup_.Configure("", "HiddenObject/UI/HelpWindow/background", "HiddenObject/Script/concentrationhelp.lua");
    // Registered last, when the members the queries read have been set up.
    RegisterConcentrationQueries(this);
}

Concentration::~Concentration() {
    // First of all, so that no query reaches the window while its parts are being taken down.
    UnregisterConcentrationQueries(this);
    ScriptBridge::Forget(this);
    for (const TSoundRef& sound : {mouseDownSound_, matchedSound_, mismatchSound_, wildcardSound_, music_}) {
        if (sound) sound->Kill();
    }
    // These are plain pointers that nothing else here frees.
    for (TTextGraphic* text : {hintAndTimeText_, matchText_, noMatchText_}) {
        if (text) TTextGraphic::Destroy(text);
    }
}

// Reads the effect sounds by their keys in common.xml; the award rules come from their own reader.
void Concentration::LoadConfig() {
    TXmlNode common;
    common.ParseFile("common.xml");
    const TXmlNode sounds = common.GetChild("common").GetChild("Concentration");
    const auto sound = [&sounds](const char* key) {
        return TSound::Get(sounds.GetChildContent(key), false, TSound::kEffectsType);
    };
    mouseDownSound_ = sound("MouseDownSfx");
    matchedSound_ = sound("CardsMatchedSfx");
    mismatchSound_ = sound("CardsMisMatchSfx");
    wildcardSound_ = sound("WildCardSfx");
    award_ = ConcentrationAward::Read();
}

void Concentration::Init(TWindowStyle&) {
    BindFunction("SendGameMessage", this, &Concentration::HandleMessage);
    BindFunction("IsWindowActive", this, &Concentration::IsWindowActive);
    StartWindowAnimation(0, false, false, false);
    // Keys reach the board only while this window has the focus, so it asks to be the one focused
    // at the start.
    if (TModalWindow* modal = FindParentModal()) modal->SetDefaultFocus(this);
    rebusPicture_.SetPosition(400, 270);
    matchPicture_.Load("Concentration/Image/match.png");
    matchPicture_.SetPosition(208, 516);
    noMatchPicture_.Load("Concentration/Image/nomatch.png");
    noMatchPicture_.SetPosition(594, 516);
    // ResetGame deals the cards and LoadBoard brings the faces and the rebus. They are apart
    // because a retry repeats only the first: the new game has a new deal over the same puzzle.
    ResetGame();
    LoadBoard();
}

// The buttons are built after Init: the start of the first game shows its
// buttons once they exist.
void Concentration::PostChildrenInit(TWindowStyle& style) {
    TWindow::PostChildrenInit(style);
    ShowPlayButtons();
}

// Starts the first game and each retry, so whatever a finished game changes has to be set back
// here: the panel, the pause hold, the clock, the card, the celebration mark and the buttons.
void Concentration::ResetGame() {
    retryPanel_.Hide();
    pauseHold_.Set(false);
    clock_.Restart();

    lastClockTime_ = 0;
    inPlay_ = true;
    TRandom random;
    random.Seed(PlaySeedSeconds());
    const ConcentrationShuffle::Permutation permutation = ConcentrationShuffle::Draw(random);
    for (int cell = 0; cell < ConcentrationBoard::kCells; ++cell) {
        // Cells count from 0 and the picture files from 1: cell 0 loads cell1.png.
        cellPictures_[static_cast<std::size_t>(cell)] =
            TTexture::Get(str::format("Concentration/Image/cells/cell%d.png", cell + 1), 0);
    }
    board_.Deal(permutation, cellPictures_);

    retryPanel_.SetPicture(kPanelPicture, 26);
    retryPanel_.SetHeader(retryHeader_, 32);
    results_.Reset();
    celebrationSent_ = false;
    ShowPlayButtons();
}

// The flow controller's current entry decides which puzzle is read. The answer's picture, text and
// place are only stored here.
void Concentration::LoadBoard() {
    const ConcentrationLevel level = ConcentrationLevel::Read(GameFlowController::Instance()->GetCurrentInformation());
    for (std::size_t pair = 0; pair < faces_.size(); ++pair) faces_[pair] = TTexture::Get(level.faces[pair], 0);
    rebusPicture_.Load(level.rebusImage);
    rebusText_ = level.rebusText;
    rebusX_ = level.rebusX;
    rebusY_ = level.rebusY;
    rebusPanel_.SetPicture(kPanelPicture, 24);
}

// The buttons of a game in play. The ones that answer the end of a game go
// too: nothing else hides them before a retry.
void Concentration::ShowPlayButtons() {
    for (const char* name : {"skip", "pause"}) ShowControlLive(*this, name, true);
    for (const char* name : {"rebus_ok", "ok", "retry_yes", "retry_no"}) ShowChild(name, false);
}

// While the answer, the card or the retry offer is up.
void Concentration::ShowPanelButtons() {
    for (const char* name : {"skip", "pause"}) ShowControlLive(*this, name, false);
}

// A name with no child window is passed over, so callers may name buttons that the screen script
// left out or has not built yet.
void Concentration::ShowChild(const char* name, bool shown) {
    TWindow* child = GetChildWindow(name, -1);
    if (!child) return;
    const unsigned flags = child->GetFlags();
    // Changes the visible bit alone and leaves the child's other flags as they were.
    child->SetFlags(shown ? flags | kVisible : flags & ~kVisible);
}

// The buttons would stand over the black: they go with the screen.
void Concentration::FadeToNext() {
    // The common way out for a skip, a finish without a retry and a declined retry. The fader gets
    // its command before the fade starts.
    for (const char* name : kButtons) ShowChild(name, false);
    ScreenFader* fader = ScreenFader::Instance();
    fader->SetCommand("next");
    fader->StartFadeOut();
}

void Concentration::PlayMusic(bool playing) {
    if (music_) music_->Pause(!playing);
}

bool Concentration::IsWindowActive() {
    return !results_.IsRunning() && !rebusPanel_.IsShown() && !retryPanel_.IsShown();
}

// The pause latch calls this on both edges. Holding pauses the music; letting go resumes it and
// starts the window's animation again.
void Concentration::HoldForPause(bool held) {
    PlayMusic(!held);
    if (!held) StartWindowAnimation(0, true, true, false);
}

// Takes the messages of the buttons and of the Escape key. A full game runs "rebus" when the
// answer has been read, which starts the results card, then "ok" to close the card, which leads
// either to the fade or to the retry offer; there "retry" deals again and "next" leaves. "skip"
// goes from play straight to the fade.
void Concentration::HandleMessage(const str& message) {
    // The latch sees each message first and ends the matter when it takes one; it is also told
    // whether the results card is off.
    if (pauseLatch_.Handle(message, !results_.IsRunning())) return;
    if (message == "activateSkip") {
        skipPopup_.Start();
    } else if (message == "skip") {
        // Clearing inPlay_ below makes a second press, or a skip after the results have started,
        // do nothing; otherwise the fade would start twice.
        if (!inPlay_) return;
        clock_.Pause();
        inPlay_ = false;
        pauseHold_.Set(true);
        ShowChild("skip", false);
        FadeToNext();
    } else if (message == "rebus") {
        // The game still counts as in play while the answer is shown. This lets the first press
        // start the results card and stops a second from starting it again.
        if (!inPlay_) return;
        results_.Start();
        inPlay_ = false;
        ShowChild("rebus_ok", false);
    } else if (message == "quit") {
        GameProgress::Instance()->Save();
    } else if (message == "ok") {
        ShowChild("ok", false);
        // The offer depends on what this game earned and on how often the current entry has come
        // up.
        if (!award_.OffersRetry(gameAward_, GameFlowController::Instance()->GetOccurrenceOfCurrent())) {
            for (const char* name : {"pause", "skip", "hint"}) ShowChild(name, false);
            FadeToNext();
        } else {
            // The offer says whether a new try can do better than this finish.
            retryText_ = gameAward_ < award_.hints[0] ? retrySlowText_ : retryBestText_;
            // The card is put away before the offer comes up, because "next" is ignored while the
            // card runs.
            results_.Reset();
            retryPanel_.Show();
        }
    } else if (message == "next") {
        if (results_.IsRunning()) return;
        retryPanel_.Hide();
        FadeToNext();
    } else if (message == "retry") {
        // Faces and rebus stay loaded from Init; only the deal and the game's state are new.
        ResetGame();
    }
}

// Escape works wherever the focus is, while the card keys need it on this window. Pausing does not
// end the method: the key still goes through the tests below.
bool Concentration::OnKeyDown(char key, unsigned flags) {
    // Escape goes with the Pause button: not while it is greyed under a panel.
    if (key == static_cast<char>(TEvent::kEscape) && IsWindowActive()) HandleMessage("pause");
    const TWindowManager* manager = TWindowManager::GetExisting();
    // With Control or Alt held the key is no board key, and false reports it as not taken. The
    // window manager may not exist, hence the null test before its focus is asked for.
    if (!manager || manager->GetFocusWindow() != this || (flags & (TEvent::kControl | TEvent::kAlt))) return false;
    return OnBoardKey(key);
}
