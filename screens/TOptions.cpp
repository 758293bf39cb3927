/*
 * Edits the current player's sound, display, language and symbol settings, with some changes
 * taking effect while the window is open. The constructor records the values found on opening, and
 * PostChildrenInit sets the controls from the stored ones. Slider messages change only what is
 * heard; SaveVolumes writes the slider levels, and OnApply handles language, symbols and display.
 * OnReset applies defaults at once, while OnClose puts the recorded values back, so the record
 * must be taken before any control can change something.
 */
#include "screens/TOptions.h"

#include "gamekit/ScriptBridge.h"
#include "framework/audio/SoundManager.h"
#include "framework/data/Prefs.h"
#include "framework/platform/Platform.h"
#include "framework/window/Button.h"
#include "framework/window/Message.h"
#include "framework/window/Slider.h"
#include "progress/PlayerLanguage.h"
#include "progress/PlayerPrefs.h"

namespace {
// The same default on two scales: levels are stored as whole thousandths, volumes run as
// fractions, and 750 / 1000 is 0.75. Change both together, or a reset and a first opening will
// disagree.
constexpr int kDefaultLevel = 750;
constexpr float kDefaultVolume = 0.75f;

TSoundManager* sound() { return TSoundManager::GetInstance(); }

// One slider governs two sound types, so sounds of the default type follow the effects level too.
void setEffectsVolume(float level) {
    sound()->SetTypeVolume(TSound::kEffectsType, level);
    sound()->SetTypeVolume(TSound::kDefaultType, level);
}

bool isFullscreen() {
    TPlatform* platform = TPlatform::GetInstance();
    return platform && platform->IsFullscreen();
}

void setDisplay(bool fullscreen) {
    if (TPlatform* platform = TPlatform::GetInstance()) platform->SetDisplay(800, 600, fullscreen);
}

// Box names count from 0 in the order of the language list: index 2 is "language2".
str languageBox(std::size_t index) { return str::format("language%d", static_cast<int>(index)); }
}  // namespace

TOptions::TOptions() {
    BindFunction("SaveVolumes", this, &TOptions::SaveVolumes);
    BindFunction("OnApply", this, &TOptions::OnApply);
    BindFunction("OnClose", this, &TOptions::OnClose);
    BindFunction("OnReset", this, &TOptions::OnReset);
    BindFunction("ChooseLanguage", this, &TOptions::ChooseLanguage);
    // The playing volumes are recorded apart from the stored levels below, because a dragged
    // slider changes the first without the second. OnClose needs both to restore what is heard and
    // what is saved.
    opening_.effectsVolume = sound()->GetVolume(TSound::kEffectsType);
    opening_.musicVolume = sound()->GetVolume(TSound::kMusicType);
    opening_.soundLevel = ReadPlayerInt("soundlevel", kDefaultLevel);
    opening_.musicLevel = ReadPlayerInt("musiclevel", kDefaultLevel);
    opening_.mute = ReadPlayerInt("soundoff", 0);
    opening_.fullscreenPref = ReadPlayerInt("fullscreen", 1);
    opening_.fullscreen = isFullscreen();
    opening_.symbols = ReadPlayerInt("symbolsoncolours", 0);
    music_ = TSound::Get("HiddenObject/Audio/Music/mainmenumusic.ogg", true, TSound::kMusicType);
    // Opened from inside a game the menu music is silent: play it so that
    // the player hears the music volume change.
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    // On the main menu the music is already running, so this sound is left unplayed there. The
    // destructor kills it in either case.
    if (prefs && !prefs->mainMenu) music_->Play(true);
}

TOptions::~TOptions() {
    ScriptBridge::Forget(this);
    music_->Kill();
}

// Settings are kept per user. The fallback also serves when there is no player store, so callers
// need no check of their own.
int TOptions::ReadPlayerInt(const char* key, int fallback) const {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    return prefs ? prefs->GetStore().GetInt(key, fallback, prefs->GetCurrentUser()) : fallback;
}

void TOptions::StorePlayerInt(const char* key, int value) {
    // Without a player store the value is dropped silently.
    if (PlayerPrefs* prefs = PlayerPrefs::Instance())
        prefs->GetStore().SetInt(key, value, prefs->GetCurrentUser(), true);
}

// Gives null for a missing child and for one that is not a slider, so each caller tests the result
// before using it.
TSlider* TOptions::FindSlider(const char* name) const {
    TWindow* child = GetChildWindow(name, -1);
    return child && child->IsKindOf(TSlider::ClassId()) ? static_cast<TSlider*>(child) : nullptr;
}

void TOptions::SetToggle(const char* name, bool on) {
    TWindow* child = GetChildWindow(name, -1);
    if (child && child->IsKindOf(TButton::ClassId())) static_cast<TButton*>(child)->SetOn(on);
}

void TOptions::PostChildrenInit(TWindowStyle&) {
    SetToggle("fullscreen", isFullscreen());
    SetToggle("mutebox", ReadPlayerInt("soundoff", 0) == 1);
    SetToggle("symbolsbox", ReadPlayerInt("symbolsoncolours", 0) == 1);
    ChooseLanguage(player_language::CurrentIndex());
    // Stored thousandths become the slider's fraction: 750 gives 0.75. SaveVolumes does the
    // reverse.
    if (TSlider* effects = FindSlider("sfxlevelslider"))
        effects->SetValue(ReadPlayerInt("soundlevel", kDefaultLevel) / 1000.0f, false);
    if (TSlider* music = FindSlider("musiclevelslider"))
        music->SetValue(ReadPlayerInt("musiclevel", kDefaultLevel) / 1000.0f, false);
}

// Lets the player hear a change while dragging; nothing is stored here. False is returned for
// other messages and other sliders, which marks them as not handled by this window.
bool TOptions::OnMessage(TMessage* message) {
    if (!message || message->kind != TMessage::kSliderChanged) return false;
    if (message->windowName == "sfxlevelslider") {
        TSlider* effects = FindSlider("sfxlevelslider");
        if (!effects) return false;
        setEffectsVolume(effects->GetValue());
        return true;
    }
    if (message->windowName == "musiclevelslider") {
        TSlider* music = FindSlider("musiclevelslider");
        if (!music) return false;
        sound()->SetTypeVolume(TSound::kMusicType, music->GetValue());
        return true;
    }
    return false;
}

void TOptions::SaveVolumes() {
    // The cast cuts off the fraction rather than rounding: a slider at 0.6667 is stored as 666. A
    // slider the layout lacks leaves its stored level alone.
    if (TSlider* effects = FindSlider("sfxlevelslider"))
        StorePlayerInt("soundlevel", static_cast<int>(effects->GetValue() * 1000));
    if (TSlider* music = FindSlider("musiclevelslider"))
        StorePlayerInt("musiclevel", static_cast<int>(music->GetValue() * 1000));
}

// The language boxes behave as one choice: the one clicked is on, the others off.
void TOptions::ChooseLanguage(int index) {
    // Setting every box, not just the clicked one, also turns a clicked box back on if the click
    // had switched it off. An index outside the list turns them all off.
    for (std::size_t i = 0; i < player_language::Languages().size(); ++i)
        SetToggle(languageBox(i).c_str(), static_cast<int>(i) == index);
}

// The first box that is on wins. With none on, the current language is returned, so applying then
// changes nothing about the choice.
int TOptions::ChosenLanguage() const {
    for (std::size_t i = 0; i < player_language::Languages().size(); ++i) {
        TWindow* box = GetChildWindow(languageBox(i), -1);
        if (box && box->IsKindOf(TButton::ClassId()) && static_cast<TButton*>(box)->IsOn())
            return static_cast<int>(i);
    }
    return player_language::CurrentIndex();
}

void TOptions::OnApply() {
    // The choice is stored before Apply runs, since Apply is given no index of its own.
    player_language::StoreCurrentIndex(ChosenLanguage());
    player_language::Apply();
    if (TWindow* symbols = GetChildWindow("symbolsbox", -1); symbols && symbols->IsKindOf(TButton::ClassId()))
        StorePlayerInt("symbolsoncolours", static_cast<TButton*>(symbols)->IsOn() ? 1 : 0);
    TWindow* box = GetChildWindow("fullscreen", -1);
    // Language and symbols are already dealt with at this point, so a layout without the
    // fullscreen box still applies them.
    if (!box || !box->IsKindOf(TButton::ClassId())) return;
    const bool on = static_cast<TButton*>(box)->IsOn();
    setDisplay(on);
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->SetFullscreenPref(on);
}

// Defaults stores its values at once; a cancel after it must leave the
// stored settings and what plays as they were.
void TOptions::OnClose() {
    setEffectsVolume(opening_.effectsVolume);
    sound()->SetTypeVolume(TSound::kMusicType, opening_.musicVolume);
    StorePlayerInt("soundlevel", opening_.soundLevel);
    StorePlayerInt("musiclevel", opening_.musicLevel);
    StorePlayerInt("soundoff", opening_.mute);
    StorePlayerInt("fullscreen", opening_.fullscreenPref);
    StorePlayerInt("symbolsoncolours", opening_.symbols);
    // The mute setting is 0 or 1, so this gives full volume when sound was on and silence when it
    // was muted.
    sound()->SetVolume(1.0f - static_cast<float>(opening_.mute));
    // The display is switched only if its mode differs from the one at opening, which avoids a
    // needless mode change on an ordinary cancel.
    if (isFullscreen() != opening_.fullscreen) setDisplay(opening_.fullscreen);
}

// Each control is reset together with what it governs, so the window, the sound and the display
// agree straight away. Controls the layout lacks are skipped along with their effects, except that
// the options reset and the full master volume at the end do not depend on any control.
void TOptions::OnReset() {
    if (TSlider* effects = FindSlider("sfxlevelslider")) {
        effects->SetValue(kDefaultVolume, false);
        setEffectsVolume(kDefaultVolume);
    }
    if (TSlider* music = FindSlider("musiclevelslider")) {
        music->SetValue(kDefaultVolume, false);
        sound()->SetTypeVolume(TSound::kMusicType, kDefaultVolume);
    }
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (TWindow* box = GetChildWindow("fullscreen", -1); box && box->IsKindOf(TButton::ClassId())) {
        static_cast<TButton*>(box)->SetOn(true);
        // The display changes at once, not on apply; the mode recorded at opening lets OnClose
        // switch it back.
        setDisplay(true);
        if (prefs) prefs->SetFullscreenPref(true);
    }
    if (TWindow* mute = GetChildWindow("mutebox", -1); mute && mute->IsKindOf(TButton::ClassId())) {
        StorePlayerInt("soundoff", 0);
        static_cast<TButton*>(mute)->SetOn(false);
    }
    SetToggle("symbolsbox", false);
    if (prefs) prefs->ResetOptions();
    // Matches a mute setting of 0, the same pairing OnClose computes.
    sound()->SetVolume(1.0f);
}
