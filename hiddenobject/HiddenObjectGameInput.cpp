// The scene window's clicks: the start click, finds and misses, the hint
// button; and the keys and pad that stand in for the mouse.
#include "hiddenobject/HiddenObjectGame.h"

#include "hiddenobject/NameRows.h"
#include "framework/core/Event.h"
#include "framework/render/Texture.h"
#include "framework/window/WindowManager.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenFader.h"
#include "progress/HighScoreTable.h"

#include <algorithm>

namespace {
// Where the comets fly: the object list.
constexpr float kListX = 398;
constexpr float kListY = 513;

bool faderIsIdle() { return ScreenFader::Instance()->GetState() == ScreenFader::kIdle; }
}  // namespace

// Tests run from the most general to the most specific: states that swallow the click, the start
// click, the hint button, and only then the scene. A click that gets that far is a find, a repeat
// or a miss.
bool HiddenObjectGame::OnMouseDown(const TPoint& point) {
    // The list is empty for a level that cannot be played and after the last find, so clicks on a
    // won scene are not counted as misses.
    if (level_.GetListedNames().empty()) return true;
    if (!loadScreen_.IsComplete() || results_.IsRunning() || banner_.IsShown()) return true;
    // startCounter_ lets only the first click start the scene; a second one during the fade is
    // stopped by the fader test below.
    if (loadScreen_.IsWaitingForClick() && startCounter_ == 0) {
        startCounter_ = 1;
        ScreenFader::Instance()->SetCommand("");
        ScreenFader::Instance()->StartFadeOut();
        // Releases the hold that was kept on the scene while it waited for this click.
        pauseHold_.Set(false);
        return true;
    }
    if (!faderIsIdle()) return true;
    if (hintButton_.OnMouseDown(point)) return true;

    const std::size_t before = level_.GetListedNames().size();
    const bool overPanel = panel_.IsOverPanel(point);
    int points = 0;
    // The panel is tested first, so an object lying under it cannot be found through it.
    const bool found = !overPanel && level_.TryFindObjectAt(point, points);
    const std::size_t after = level_.GetListedNames().size();
    // A listed object clicked again has no name left to remove. A list going from 10 to 9 names is
    // a find; 9 before and 9 after is a repeat, which neither scores nor counts as a miss.
    if (found && before == after) return false;

    const unsigned now = GetWindowAnim()->GetTime();
    if (found) {
        RunFindSequence(point, points);
    } else if (!level_.IsFoundAnimationRunning() && !level_.IsComplete()) {
        // A click on the panel makes the sound but is not recorded towards the penalty for a burst
        // of misses.
        if (overPanel) {
            misclickSound_->Play(false);
        } else {
            RunMissedClickRule(now);
        }
    }
    return true;
}

// The hint is asked for on release, through the same "hint" message that the 'h' key sends.
bool HiddenObjectGame::OnMouseUp(const TPoint& point) {
    if (hintButton_.OnMouseUp(point)) HandleMessage("hint");
    return true;
}

bool HiddenObjectGame::OnMouseMove(const TPoint& point) {
    hintButton_.OnMouseMove(point);
    return true;
}

bool HiddenObjectGame::OnPlayKey(char key, unsigned flags) {
    // Relies on the four arrow codes being consecutive from kLeft to kDown; the distance from
    // kLeft is also the index given to HoldKey.
    const bool arrow = key >= TEvent::kLeft && key <= TEvent::kDown;
    // The stick moves the pointer itself, smoothly (MovePointer).
    if (arrow && (flags & TEvent::kStick)) return true;
    if (arrow) {
        pointer_.HoldKey(key - TEvent::kLeft, true);
        TWindowManager::GetInstance()->ShowRing(true);
        return true;
    }
    // Stands in for a full click at the pointer, press then release, so the hint button works from
    // the keys as well.
    if (key == TEvent::kEnter || key == TEvent::kSpace) {
        const TPoint point = pointer_.GetPoint();
        OnMouseDown(point);
        // The press may have closed the scene's screen.
        if (TWindowManager::GetInstance()->IsOpen(this)) OnMouseUp(point);
        return true;
    }
    if (key == 'h') {
        // The key does not pass through OnMouseDown, so the states that block a click there have
        // to be tested again here.
        const bool playing = !level_.GetListedNames().empty() && loadScreen_.IsComplete() && !results_.IsRunning() &&
                             !banner_.IsShown() && !loadScreen_.IsWaitingForClick() && faderIsIdle();
        if (playing) HandleMessage("hint");
        return true;
    }
    return false;
}

// Stick events are left out because OnPlayKey never holds a key for them. The result is false even
// when a key was released.
bool HiddenObjectGame::OnKeyUp(char key, unsigned flags) {
    if (key >= TEvent::kLeft && key <= TEvent::kDown && !(flags & TEvent::kStick)) {
        pointer_.HoldKey(key - TEvent::kLeft, false);
    }
    return false;
}

// Called once per scene frame. Without focus or without movement nothing happens, so a still
// pointer does not bring the ring back.
void HiddenObjectGame::MovePointer(unsigned ms) {
    TWindowManager* manager = TWindowManager::GetInstance();
    if (manager->GetFocusWindow() != this) return;
    if (!pointer_.Step(ms, manager->GetPadStick())) return;
    manager->ShowRing(true);
    hintButton_.OnMouseMove(pointer_.GetPoint());
}

bool HiddenObjectGame::IsPointerShown() const {
    return TWindowManager::GetInstance()->GetRingWindow() == this;
}

// The game's own cursor, its tip on the point.
void HiddenObjectGame::DrawPointer() {
    if (!IsPointerShown()) return;
    // Fetched at the first draw that needs it, and asked for again at later draws while it is
    // still null.
    if (!pointerPicture_) pointerPicture_ = TTexture::Get("HiddenObject/UI/Cursor/cursor", 0);
    if (!pointerPicture_) return;
    const TPoint tip = pointer_.GetPoint();
    // Half the size is added so that the picture's corner, not its middle, meets the point: a
    // picture 32 wide with its tip at x 100 is drawn at 100 + 16 - 1 = 115.
    pointerPicture_->DrawSprite(static_cast<float>(tip.x) + static_cast<float>(pointerPicture_->GetWidth()) / 2 - 1,
                                static_cast<float>(tip.y) + static_cast<float>(pointerPicture_->GetHeight()) / 2 - 1);
}

// Everything that follows a find: the list, the sound, the comet, then the score. The level has
// already set the found flag and the last found name that are used here.
void HiddenObjectGame::RunFindSequence(const TPoint& point, int points) {
    panel_.StartFlash();
    effects_.cometPositions[launchSlot_] = TVec3(static_cast<float>(point.x), static_cast<float>(point.y), 0);
    // In this mode the found name leaves the list and the rest are laid out anew; otherwise the
    // name stays and is marked.
    if (textEffect_ == SHRINK_TEXT_ON) {
        panel_.ClearNames();
        const str& name = level_.GetLastFoundName();
        workingNames_.erase(std::remove(workingNames_.begin(), workingNames_.end(), name), workingNames_.end());
        SortNamesByLength(workingNames_);
        panel_.LayOutNames(workingNames_);
    } else {
        panel_.MarkNameFound(level_.GetLastFoundName());
    }
    foundSound_->Play(false);

    TLuaParticleSystem& comet = effects_.comets[launchSlot_];
    const float dx = kListX - point.x;
    const float dy = kListY - point.y;
    SceneEffects::Run(comet, "isDis = true;");
    // The velocity is the way from the click to the list. A click at (100, 200) gives dx 298 and
    // dy 313, and globalValue becomes the larger, 313.
    comet.GetScript()->DoLuaString(str::format("pVelocity:Init( Vec2(%f, %f ) );", dx, dy), -1, 0);
    comet.GetScript()->SetGlobalNumber("globalValue", std::max(dx, dy));
    // The next find takes another slot, so comets of quick successive finds do not disturb each
    // other until the slots wrap round.
    launchSlot_ = (launchSlot_ + 1) % SceneEffects::kCometSlots;

    ScoreManager* score = ScoreManager::Instance();
    GameProgress* progress = GameProgress::Instance();
    score->SetScore(score->GetScore() + points);
    progress->SetLevelScore(progress->GetLevelScore() + points);
    // Must run before the score is copied to the progress and the high scores below, since a
    // quick-find bonus changes it.
    RunQuickFindRule(GetWindowAnim()->GetTime());
    // A help on its way from the previous find would open over the won scene.
    if (level_.IsComplete()) bonusHelpPopup_.Cancel();
    progress->SetScore(score->GetScore());
    HighScoreTable::Instance().Submit(PlayerPrefs::Instance() ? PlayerPrefs::Instance()->GetCurrentUserName() : str(),
                                      score->GetScore());
    progress->Save();
}
