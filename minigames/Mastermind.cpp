/*
 * Sets a game up, handles the messages of the buttons and leads from a finished game to a retry or
 * to the next step of the game flow. Init ends in ResetGame, which "retry" calls again, so
 * whatever must start fresh for each game is set there and not in the constructor. Messages arrive
 * through HandleMessage, where the pause latch sees them before the puzzle does. inputEnabled_
 * marks the player's turn: "go", "reveal" and "skip" do nothing without it.
 */
#include "minigames/Mastermind.h"

#include "gamekit/GreyedControl.h"
#include "gamekit/PlaySeed.h"
#include "gamekit/ScriptBridge.h"
#include "framework/core/GameState.h"
#include "framework/core/Random.h"
#include "framework/platform/Platform.h"
#include "framework/window/ModalWindow.h"
#include "minigames/MastermindAward.h"
#include "minigames/MastermindColourCount.h"
#include "minigames/MastermindQueries.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScreenFader.h"

namespace {
// Colours count from 0 in the code but from 1 in the file names: colour 2 with the stem "color0"
// gives "color03", or "color03_signs" with signs.
str pictureName(const char* stem, int colour, bool signs = false) {
    return str::format("%s%d%s", stem, colour + 1, signs ? "_signs" : "");
}

// The buttons that act on a game in play; each has a greyed twin.
const char* const kPlayControls[] = {"reveal", "go", "pause", "skip"};
}  // namespace

Mastermind::Mastermind() {
    for (auto& row : board_) {
        for (int& hole : row) hole = kEmpty;
    }
    // Held from construction until the end of ResetGame, while there is no game ready to play.
    pauseHold_.Set(true);
    TGameState::GetInstance()->SetState("++PlayedSimpleGame", 0);
    TPlatform::SetConfig(TPlatform::kVSync, "1");
    ScreenFader::Instance()->StartFadeIn();
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->SetGame("mastermind");
    pausePopup_.Configure("", "HiddenObject/UI/Background/dialog", "HiddenObject/Script/pause.lua");
    skipPopup_.Configure("", "HiddenObject/UI/Background/smalldialog", "HiddenObject/Script/skip.lua");
    helpPopup_.Configure("", "HiddenObject/UI/HelpWindow/background", "HiddenObject/Script/mastermindhelp.lua");
    RegisterMastermindQueries(this);
}

Mastermind::~Mastermind() {
    // Drops the outside references to this window first, before its members go.
    UnregisterMastermindQueries(this);
    ScriptBridge::Forget(this);
    // Both stay null if Init never ran.
    if (smallText_) TTextGraphic::Destroy(smallText_);
    if (largeText_) TTextGraphic::Destroy(largeText_);
    for (const TSoundRef& sound : {pegPlacedSound_, revealSound_, feedbackSound_}) {
        if (sound) sound->Kill();
    }
}

void Mastermind::Init(TWindowStyle& style) {
    TWindow::Init(style);
    BindFunction("SendGameMessage", this, &Mastermind::HandleMessage);
    BindFunction("WindowActive", this, &Mastermind::WindowActive);
    StartWindowAnimation(0, true, true, false);
    // Gives this window the modal's default focus, so that keys reach the board.
    if (TModalWindow* modal = FindParentModal()) modal->SetDefaultFocus(this);
    // The two text objects serve every game of this window; ResetGame leaves them alone and the
    // destructor destroys them.
    smallText_ = TTextGraphic::Create("Test text", 500, 200, 0, "HiddenObject/UI/Font/times.mvec", 16,
                                      TColor(0.5f, 0.5f, 0.4f, 1));
    largeText_ = TTextGraphic::Create("Test text", 500, 200, 0, "HiddenObject/UI/Font/OptimusPrincepsSemiBold.mvec",
                                      26, TColor(0.5f, 0.5f, 0.4f, 1));
    // Comes last because it works on the child windows and pictures of a window that is already
    // set up.
    ResetGame();
}

bool Mastermind::IsPopupRunning() const {
    return pausePopup_.IsRunning() || skipPopup_.IsRunning() || helpPopup_.IsRunning();
}

// Bound to the screen script under the same name, so the script can ask whether a card or panel is
// covering the board.
bool Mastermind::WindowActive() { return !results_.IsRunning() && !retryPanel_.IsShown(); }

void Mastermind::ResetGame() {
    HideRetryPanel();
    results_.Reset();
    for (auto& row : board_) {
        for (int& hole : row) hole = kEmpty;
    }
    // Must come before LoadConfig, which picks the hint awards by the colourCount_ set here.
    GenerateCode(MastermindColourCount(GameFlowController::Instance()->GetCurrentInformation()));
    LoadConfig();
    // Sets a global in the script that LoadConfig has just loaded, so it has to follow that call.
    particles_.GetScript()->DoLuaString("globalDraw  = false;", -1, 0);
    LoadPictures();
    pulse_ = 0;
    selectedColour_ = kEmpty;
    lastTime_ = 0;
    // Play starts at row 9, the highest index, and the row number falls as guesses are made.
    currentRow_ = kFirstRow;
    results_.CreateGraphics();
    retryPanel_.SetPicture("Mastermind/Image/retryscreen", 26);
    // The header text comes from config_, so it is set only after LoadConfig.
    retryPanel_.SetHeader(config_.retryHeader, 32);
    dragging_ = false;
    arrow_ = TTexture::Get("Mastermind/Image/arrow", 0);
    key_ = TTexture::Get("Mastermind/Image/keybroken.png", 0);
    if (music_) music_->Play(true);
    hintPegs_.Reset();
    celebrationSent_ = false;
    revealing_ = false;
    pulseRising_ = true;
    inputEnabled_ = true;
    rowComplete_ = false;
    hoverGo_ = false;
    pauseHold_.Set(false);
}

// Seeded like the scenes' draws, so that runs under --step repeat.
void Mastermind::GenerateCode(int colourCount) {
    TRandom random;
    random.Seed(PlaySeedSeconds());
    const auto draw = [&random] { return random.RandDouble(); };
    // Until a code has been dealt, code_ holds only its initial zeros, which must not count as a
    // previous code. From the second deal on, the new code has to differ from the last one.
    code_ = codeDealt_ ? GenerateMastermindCodeUnlike(code_, colourCount, draw)
                       : GenerateMastermindCode(colourCount, draw);
    codeDealt_ = true;
    colourCount_ = colourCount;
}

void Mastermind::LoadConfig() {
    config_ = MastermindConfig::Read(colourCount_);
    pegPlacedSound_ = TSound::Get(config_.pegPlacedSound, false, TSound::kEffectsType);
    revealSound_ = TSound::Get(config_.revealSound, false, TSound::kEffectsType);
    feedbackSound_ = TSound::Get(config_.feedbackSound, false, TSound::kEffectsType);
    music_ = TSound::Get(config_.music, false, TSound::kMusicType);
    particles_.Load(config_.celebration);
}

void Mastermind::LoadPictures() {
    // Remembered so that HoldForPause can tell whether the option has changed since the pictures
    // were loaded.
    signs_ = PlayerPrefs::SymbolsOnColours();
    hintPegs_.LoadPictures(signs_);
    for (int i = 0; i < kColourPictures; ++i) {
        palettePegs_[i].Load(pictureName("Mastermind/Image/color0", i, signs_));
        // A column 35 apart: the five pegs stand at y 150, 185, 220, 255 and 290.
        palettePegs_[i].SetPosition(750, 150.0f + 35 * i);
        // Copied after loading, so the code's pegs carry the same picture and signs as the
        // palette's.
        codePegs_[i] = palettePegs_[i];
        glowPegs_[i].Load(pictureName("Mastermind/Image/glowcolor", i, signs_));
        glows_[i] = TTexture::Get(pictureName("Mastermind/Image/glow", i), 0);
    }
    goGlow_ = TTexture::Get("Mastermind/Image/goglow", 0);
    slot_.Load("Mastermind/Image/pegblock");
}

void Mastermind::ShowChild(const char* name, bool shown) {
    TWindow* child = GetChildWindow(name, -1);
    if (!child) return;
    const unsigned flags = child->GetFlags();
    // Changes the visible bit alone and keeps the child's other flags.
    child->SetFlags(shown ? flags | kVisible : flags & ~kVisible);
}

void Mastermind::ShowPlayControls(bool live) {
    for (const char* name : kPlayControls) ShowControlLive(*this, name, live);
}

// The panel's buttons go with it: a retry taken or declined must not leave
// them over the next game or the fade.
void Mastermind::HideRetryPanel() {
    retryPanel_.Hide();
    ShowChild("retry_yes", false);
    ShowChild("retry_no", false);
}

// The buttons are drawn over the puzzle's own drawing, fade included, so
// they go before the screen fades out.
void Mastermind::FadeToNext() {
    for (const char* name : {"ok", "pause", "skip", "go", "reveal", "hint", "pause_Disabled", "skip_Disabled",
                             "go_Disabled", "reveal_Disabled"}) {
        ShowChild(name, false);
    }
    ScreenFader* fader = ScreenFader::Instance();
    // The command is set before the fade starts, so the fader already knows what follows.
    fader->SetCommand("next");
    fader->StartFadeOut();
}

void Mastermind::HoldForPause(bool held) {
    if (music_) music_->Pause(held);
    // The rest is for the release only: the animation starts again with the arguments Init used.
    if (held) return;
    StartWindowAnimation(0, true, true, false);
    // The options of the pause menu may have turned the signs on or off.
    if (PlayerPrefs::SymbolsOnColours() != signs_) LoadPictures();
}

void Mastermind::HandleMessage(const str& message) {
    // The Pause button and Escape wait for the player's turn; a lost focus does not.
    const bool mayPause = !results_.IsRunning() && (inputEnabled_ || message != "pause");
    // A message the latch takes for itself goes no further.
    if (pauseLatch_.Handle(message, mayPause)) return;
    if (message == "activateSkip") {
        skipPopup_.Start();
    } else if (message == "go") {
        // An unfinished row cannot be scored, because its empty holes hold kEmpty and not a
        // colour.
        if (!inputEnabled_ || !rowComplete_) return;
        ScoreGuess(currentRow_);
        if (feedbackSound_) feedbackSound_->Play(false);
        // Cleared after scoring, so a second "go" does nothing until a row is complete again.
        rowComplete_ = false;
        selectedColour_ = kEmpty;
    } else if (message == "reveal") {
        // Only raises the flag; the ending itself is not run from here.
        if (inputEnabled_) revealing_ = true;
    } else if (message == "quit") {
        GameProgress::Instance()->Save();
    } else if (message == "retry") {
        // Stopped before ResetGame, which fetches the music again and plays it from there.
        if (music_) music_->Kill();
        results_.hintBonus = 0;
        ResetGame();
        // The buttons were greyed while the card or panel was up.
        ShowPlayControls(true);
    } else if (message == "skip") {
        if (!inputEnabled_) return;
        HideRetryPanel();
        // Cleared before the fade, so a second "skip" returns above instead of starting another.
        inputEnabled_ = false;
        pauseHold_.Set(true);
        rowComplete_ = false;
        results_.Reset();
        FadeToNext();
    } else if (message == "retryNo") {
        HideRetryPanel();
        inputEnabled_ = false;
        rowComplete_ = false;
        FadeToNext();
    } else if (message == "ok") {
        AcceptResult();
    }
}

void Mastermind::AcceptResult() {
    const int occurrence = GameFlowController::Instance()->GetOccurrenceOfCurrent();
    // Both reasons for a retry are tested together. With a threshold of 5, six attempts are
    // enough, and so are four attempts on the third Mastermind of the flow.
    if (MastermindOffersRetry(results_.attempts, config_.awards.attemptsThreshold1, occurrence)) {
        // Those six attempts get the slow text and the four get the success text. It is chosen
        // before the card is reset, since it depends on the card's attempts.
        retryText_ = results_.attempts > config_.awards.attemptsThreshold1 ? config_.retrySlowText
                                                                           : config_.retrySuccessText;
        results_.Reset();
        // "ok" belongs to the card that has just gone.
        ShowChild("ok", false);
        retryPanel_.Show();
        return;
    }
    FadeToNext();
}
