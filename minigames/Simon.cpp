/*
 * Sets up the puzzle of repeating a tune on pads, and handles its keys, messages and pad numbers.
 * The constructor makes the texts and popups; Init then binds the functions for the screen script,
 * loads the pads and starts the tune with one random pad. A pad's index in pads_ is its identity
 * throughout: the sequence, the number keys and the arrows all use it. phase_ decides whether a
 * key presses a pad, and HandleMessage turns messages from the script and from Escape into changes
 * of state.
 */
#include "minigames/Simon.h"

#include "framework/core/Warning.h"
#include "gamekit/GameFont.h"
#include "gamekit/GreyedControl.h"
#include "gamekit/ScriptBridge.h"
#include "framework/core/Event.h"
#include "framework/core/GameState.h"
#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "framework/platform/Platform.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "minigames/SimonCursor.h"
#include "minigames/SimonMilestone.h"
#include "minigames/SimonPadToward.h"
#include "minigames/SimonQueries.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScreenFader.h"

#include <cstdlib>

namespace {
const TColor kParchment(0.8f, 0.77f, 0.71f, 1);
const TColor kBlack(0, 0, 0, 1);

// Also used to centre the number vertically, by raising it half this size.
constexpr int kPadNumberSize = 28;
// Where a pad's number key is shown from its centre: on the brass rim at
// the lower right of its window.
const TVec2 kPadNumberOffset(44, 40);

// Every button the screen script gives the puzzle.
const char* const kGameButtons[] = {"statistics_ok", "pause", "skip", "simonhint", "pause_Disabled", "skip_Disabled"};
}  // namespace

Simon::Simon() : effect_(nullptr) {
    TGameState::GetInstance()->SetState("++PlayedSimpleGame", 0);
    TPlatform::SetConfig("vsync", "1");
    SetSimonCursor(SimonCursor::Arrow);

    roundsValue_ = TTextGraphic::Create("0", 500, 100, 0, kGameFont, 30, kParchment);
    hintText_ = TTextGraphic::Create("0", 500, 100, 0, kGameFont, 26, kBlack);
    roundsLabel_ = TTextGraphic::Create(TStringTable::GetInstance()->GetString("simonrounds"), 500, 100, 0, kGameFont, 30, kParchment);
    padNumber_ = TTextGraphic::Create("", 100, 100, 0, kGameFont, kPadNumberSize, kParchment);
    padNumbers_ = PlayerPrefs::SymbolsOnColours();
    results_.CreateGraphics();

    TXmlNode common;
    common.ParseFile("common.xml");
    const TXmlNode simon = common.GetChild("common").GetChild("Simon");
    // Read before the milestone is built, since the next statement passes it on.
    milestoneOffset_ = simon.GetChildContent("HintMilestoneOffset").to_int();
    milestone_ = SimonMilestone(simon.GetChildContent("HintMilestone").to_int(), milestoneOffset_,
                                GameFlowController::Instance()->GetOccurrenceOfCurrent());

    ScreenFader::Instance()->StartFadeIn();
    running_ = true;
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->SetGame("simon");

    pausePopup_.Configure("", "HiddenObject/UI/Background/dialog", "HiddenObject/Script/pause.lua");
    skipPopup_.Configure("", "HiddenObject/UI/Background/smalldialog", "HiddenObject/Script/skip.lua");
    failurePopup_.Configure("", "Simon/UI/dialog", "Simon/Script/simonfailuremessage.lua");
    helpPopup_.Configure("", "HiddenObject/UI/HelpWindow/background", "HiddenObject/Script/simonhelp.lua");
    // Last, so that a query finds the members above already set up.
    RegisterSimonQueries(this);
}

Simon::~Simon() {
    UnregisterSimonQueries(this);
    ScriptBridge::Forget(this);
    // The constructor created these four graphics and the puzzle owns them, so they are given back
    // here; one that is null is passed over.
    for (TTextGraphic* graphic : {roundsValue_, hintText_, roundsLabel_, padNumber_}) {
        if (graphic) TTextGraphic::Destroy(graphic);
    }
    pads_.clear();
    SetSimonCursor(SimonCursor::ArrowAtExit);
}

void Simon::Init(TWindowStyle&) {
    BindFunction("SendGameMessage", this, &Simon::HandleMessage);
    BindFunction("IsWindowActive", this, &Simon::IsWindowActive);
    BindFunction("GetInstanceCount", this, &Simon::GetInstanceCount);
    StartWindowAnimation(0, false, false, false);
    // OnKeyDown plays pads only while this window has the focus, so the puzzle is made the default
    // for it.
    if (TModalWindow* modal = FindParentModal()) modal->SetDefaultFocus(this);
    // The order counts: the first pad is drawn from the list that LoadConfig fills, and effect_
    // has to be loaded before a line can be run in its script.
    LoadConfig();
    AppendRandomPad();
    effect_.Load("ParticleEffectsLibrary/representation.lua");
    RunEffectScript("isDis  = false;");
}

void Simon::LoadConfig() {
    TXmlNode document;
    document.ParseFile("settings.xml");
    TXmlNode simon = document.GetChild("settings").GetChild("Simon");
    simon.ResetChildren();
    TXmlNode button;
    // Pads are stored in the order of the Button entries, and that order sets their numbers: the
    // first entry is index 0 and answers to key 1. Reordering the settings therefore changes the
    // keys.
    while (simon.GetNextChild("Button", &button)) {
        auto pad = std::make_unique<SimonPad>();
        pad->Load(button.GetChildContent("Normal"), button.GetChildContent("Active"),
                  button.GetChildContent("RotationClockWise"), button.GetChildContent("RotationAntiClockWise"),
                  button.GetChildContent("Sound"), button.GetChildContent("x").to_float(),
                  button.GetChildContent("y").to_float(), button.GetChildContent("x1").to_float(),
                  button.GetChildContent("y1").to_float());
        pads_.push_back(std::move(pad));
    }
    if (pads_.empty()) Warn("settings.xml: settings/Simon has no Button pads; the puzzle is passed over");
    frame_ = TTexture::Get("Simon/UI/frame", 0);
    hand_ = TTexture::Get("Simon/Image/hand", 0);
    winSound_ = TSound::Get("Mastermind/Sound/win.ogg", false, TSound::kEffectsType);
    sequenceCompleteSound_ = TSound::Get("Simon/Sound/SequenceComplete.ogg", false, TSound::kEffectsType);
    gameOverSound_ = TSound::Get("Simon/Sound/GameOver.ogg", false, TSound::kEffectsType);
}

// Seeded from the window's clock before every draw, so a run with the same
// timing plays the same pads.
int Simon::RandomPad() {
    std::srand(GetWindowAnim()->GetTime());
    // The remainder keeps the index between 0 and the last pad: with 6 pads, a draw of 20 gives
    // pad 2. An empty list would divide by zero, so callers have to check for it first.
    return std::rand() % static_cast<int>(pads_.size());
}

// Makes the tune one pad longer. Without pads the sequence stays empty, which keeps RandomPad from
// dividing by zero.
void Simon::AppendRandomPad() {
    if (!pads_.empty()) sequence_.Append(RandomPad());
}

// Changes only the visible bit and writes the child's other flags back as they were. A name the
// screen does not have is ignored, so callers can pass a whole list of buttons.
void Simon::ShowChild(const char* name, bool shown) {
    TWindow* child = GetChildWindow(name, -1);
    if (!child) return;
    const unsigned flags = child->GetFlags();
    child->SetFlags(shown ? flags | kVisible : flags & ~kVisible);
}

void Simon::SetAllPadsIdle() {
    for (const auto& pad : pads_) pad->SetIdle();
}

void Simon::RunEffectScript(const str& text) { effect_.GetScript()->DoLuaString(text, -1, 0); }

void Simon::ShowGameButtons(bool live) {
    for (const char* name : {"pause", "skip"}) ShowControlLive(*this, name, live);
}

// The command is set before the fade begins, so it is already in place while the screen fades out.
void Simon::FadeToNext() {
    ScreenFader::Instance()->SetCommand("next");
    ScreenFader::Instance()->StartFadeOut();
}

// A dialog opened over the screen (pause menu, help, a message) holds the
// game still until it closes.
bool Simon::IsDialogOver() const {
    const TWindowManager* windows = TWindowManager::GetExisting();
    const TModalWindow* top = windows ? windows->GetTopModalWindow() : nullptr;
    // The window that holds the puzzle is itself a modal, so only a different one on top counts as
    // a dialog. With no window manager or no modal the answer is false.
    return top && top != GetOwnerModal();
}

// Returns a reference, so the empty text is static: a local string would be gone by the time the
// caller read it.
const str& Simon::GetRoundsText() const {
    static const str none;
    return roundsValue_ ? roundsValue_->GetText() : none;
}

// Tells the screen script whether play still goes on; it turns false while the results card is
// running.
bool Simon::IsWindowActive() { return !results_.IsRunning(); }

int Simon::GetInstanceCount() { return GameFlowController::Instance()->GetOccurrenceOfCurrent(); }

// The pause menu is worked with the plain arrow; play sets its own cursor again.
void Simon::HoldForPause(bool held) {
    if (held) {
        SetSimonCursor(SimonCursor::ArrowFile);
    } else {
        StartWindowAnimation(0, true, true, false);
        // The options of the pause menu may have turned the signs on or off.
        padNumbers_ = PlayerPrefs::SymbolsOnColours();
    }
}

// With "Symbols on colours" each pad shows the number key that presses it.
void Simon::DrawPadNumbers() {
    if (!padNumbers_ || !padNumber_) return;
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        const TVec2 at = pads_[i]->GetCentre() + kPadNumberOffset;
        // For a pad centred at (100, 200), the offset gives (144, 240) and half the text size
        // raises it to (144, 226). The black shadow goes first, at (146, 228), and the light
        // number is drawn over it.
        const TPoint place(static_cast<int>(at.x), static_cast<int>(at.y) - kPadNumberSize / 2);
        // Numbers start at 1 to match OnKeyDown, which subtracts '1' from the key to get the
        // index.
        padNumber_->SetText(str::format("%d", static_cast<int>(i) + 1));
        padNumber_->SetColor(kBlack);
        padNumber_->Draw(TPoint(place.x + 2, place.y + 2), kPadNumberSize);
        padNumber_->SetColor(kParchment);
        padNumber_->Draw(place, kPadNumberSize);
    }
}

void Simon::HandleMessage(const str& message) {
    // The latch sees each message first, together with whether the results card is closed. A
    // message it takes goes no further.
    if (pauseLatch_.Handle(message, !results_.IsRunning())) return;
    if (message == "activateSkip") {
        skipPopup_.Start();
    } else if (message == "quit") {
        GameProgress::Instance()->Save();
    } else if (message == "retry") {
        Restart();
        ShowGameButtons(true);
    } else if (message == "ok") {
        // The buttons would stand over the fade.
        for (const char* name : kGameButtons) ShowChild(name, false);
        FadeToNext();
    } else if (message == "skip") {
        for (const char* name : kGameButtons) ShowChild(name, false);
        FadeToNext();
        pauseHold_.Set(true);
    } else if (message == "continue") {
        // The tune itself is kept: the player's input is dropped, the step goes back to 0 and the
        // phase returns to IntroWait, with no pad left lit.
        sequence_.ClearInput();
        sequence_.SetStep(0);
        phase_ = SimonState::IntroWait;
        SetAllPadsIdle();
    }
}

bool Simon::OnKeyDown(char key, unsigned flags) {
    // Tested before the focus, so Escape can pause from a button too, but not while the results
    // card is running.
    if (key == static_cast<char>(TEvent::kEscape) && !results_.IsRunning()) HandleMessage("pause");
    const TWindowManager* manager = TWindowManager::GetExisting();
    const bool onBoard = manager && manager->GetFocusWindow() == this && !(flags & (TEvent::kControl | TEvent::kAlt));
    if (!onBoard) return false;
    // Arrows go through ArrowPad, other keys count from '1': '3' gives pad 2, while '0' gives -1
    // and is refused below with every other key that has no pad.
    const int pad = key >= TEvent::kLeft && key <= TEvent::kDown ? ArrowPad(key) : key - '1';
    if (pad < 0 || pad >= static_cast<int>(pads_.size())) return false;
    // Outside the Input phase a pad's number key is still reported as used, but presses nothing.
    if (phase_ == SimonState::Input) PressPad(pad);
    return true;
}

// While the tune is repeated the arrows press the pads; the rest of the
// time they move the focus ring.
int Simon::ArrowPad(char key) const {
    // With -1, OnKeyDown reports the arrow as not used, which leaves it free to move the ring.
    if (phase_ != SimonState::Input) return -1;
    static const TVec2 kWays[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, up, down
    std::vector<TVec2> centres;
    for (const auto& pad : pads_) centres.push_back(pad->GetCentre());
    // The key's distance from kLeft picks the direction, so kWays has to keep the order of the
    // arrow codes. The centres are gathered in pads_ order, so the result can be used as a pad
    // index.
    return SimonPadToward(centres, kWays[key - TEvent::kLeft]);
}

// Chooses the cursor again whenever the focus arrives: the hand while the player repeats the tune,
// the arrow in every other phase.
void Simon::OnSetFocus(TWindow*) {
    SetSimonCursor(phase_ == SimonState::Input ? SimonCursor::Hand : SimonCursor::ArrowFile);
}
