#include "screens/StoryScreen.h"

#include "gamekit/ScriptBridge.h"
#include "framework/core/GameState.h"
#include "framework/platform/Platform.h"
#include "framework/render/Renderer.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/ScreenFader.h"
#include "screens/StoryFile.h"

namespace {
const char* const kPageQuery = "story";
// The story whose query is registered: the next story is made before the
// one it replaces is destroyed.
const StoryScreen* queried = nullptr;
}  // namespace

StoryScreen::StoryScreen() : swipe_(std::make_unique<AlphaSwipe>()) {
    TGameState::GetInstance()->SetState("++PlayedSimpleGame", 0);
    TPlatform::SetConfig(TPlatform::kVSync, "1");
    const str prefix = GameFlowController::Instance()->GetCurrentInformation();
    const StoryFile story = StoryFile::Read(prefix);
    swipe_->Load(prefix, story.count);
    captions_ = std::make_unique<StoryCaptions>(prefix, story.count);
    previousTick_ = 0;
    ScreenFader::Instance()->StartFadeIn();
    music_ = TSound::Get(story.music, false, TSound::kMusicType);
    queried = this;
    TPlatform::RegisterDriverQuery(kPageQuery, [this](const std::vector<TDriverValue>&) {
        return TDriverValue::MakeTable({{"page", swipe_->GetCurrent()},
                                        {"pages", swipe_->GetCount()},
                                        {"caption", captions_->Text(swipe_->GetCurrent()).std()},
                                        {"captionsize", captions_->Size(swipe_->GetCurrent())},
                                        {"idle", swipe_->IsIdle()},
                                        {"finished", swipe_->IsFinished()},
                                        {"music", music_->GetName().std()},
                                        {"playing", music_->IsPlaying()}});
    });
}

StoryScreen::~StoryScreen() {
    if (queried == this) {
        TPlatform::UnregisterDriverQuery(kPageQuery);
        queried = nullptr;
    }
    ScriptBridge::Forget(this);
    music_->Kill();
}

// The base Init is left out on purpose: the story draws its own full screen.
void StoryScreen::Init(TWindowStyle&) {
    BindFunction("SendGameMessage", this, &StoryScreen::SendGameMessage);
    StartWindowAnimation(0, false, false, false);
    if (TModalWindow* modal = FindParentModal()) modal->SetDefaultFocus(this);
}

// No button shows while the screen fades in.
void StoryScreen::PostChildrenInit(TWindowStyle& style) {
    for (const char* name : {"skip", "prev", "3buttonholder", "2buttonholder", "1buttonholder", "next"})
        Show(name, false);
    TWindow::PostChildrenInit(style);
}

void StoryScreen::Draw() {
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->Begin2d();
    swipe_->Draw();
    DrawCaptions();
    ScreenFader::Instance()->Draw();
    renderer->End2d();
}

// A caption is not wiped with its page: the leaving one fades out, then the
// arriving one fades in.
void StoryScreen::DrawCaptions() const {
    if (swipe_->IsFinished()) return;
    const AlphaSwipe::CaptionFade fade = AlphaSwipe::CaptionFadeAt(swipe_->Progress());
    captions_->Draw(swipe_->GetFrom(), fade.leaving);
    captions_->Draw(swipe_->GetTo(), fade.arriving);
}

bool StoryScreen::OnTaskAnimate() {
    TWindowManager::GetInstance()->InvalidateScreen();
    const unsigned now = GetWindowAnim()->GetTime();
    if (previousTick_ == 0) previousTick_ = now;
    const int delta = static_cast<int>(now - previousTick_);
    previousTick_ = now;
    swipe_->Update(delta);
    if (!ScreenFader::Instance()->Tick(delta)) return true;
    // The fader also reports the end of the closing fade; the story is over
    // by then and must not bring its buttons or music back.
    if (swipe_->IsFinished()) return true;
    music_->Play(true);
    ApplyButtonState();
    return true;
}

void StoryScreen::SendGameMessage(const str& message) {
    if (message == "skip") {
        Finish();
    } else if (message == "next") {
        if (swipe_->Next()) {
            Finish();
        } else {
            ApplyButtonState();
        }
    } else if (message == "previous") {
        if (swipe_->Previous()) {
            ShowMiddlePage();
        } else {
            ShowFirstPage();
        }
    }
}

void StoryScreen::Show(const char* name, bool shown) {
    TWindow* child = GetChildWindow(name, -1);
    if (!child) return;
    const unsigned flags = child->GetFlags();
    child->SetFlags(shown ? flags | TWindow::kVisible : flags & ~TWindow::kVisible);
}

// "lastprev" belongs to the last page alone: the other states leave it as
// it is, and only the finish hides it.
void StoryScreen::ApplyButtonState() {
    const bool last = swipe_->IsLast();
    const bool hasPrevious = swipe_->HasPrevious();
    if (!last && !hasPrevious) {
        ShowFirstPage();
    } else if (!last) {
        ShowMiddlePage();
    } else if (hasPrevious) {
        for (const char* name : {"2buttonholder", "next", "lastprev"}) Show(name, true);
        for (const char* name : {"skip", "prev", "3buttonholder", "1buttonholder"}) Show(name, false);
    } else {
        for (const char* name : {"1buttonholder", "next"}) Show(name, true);
        for (const char* name : {"skip", "prev", "3buttonholder", "2buttonholder"}) Show(name, false);
    }
}

void StoryScreen::ShowFirstPage() {
    for (const char* name : {"skip", "2buttonholder", "next"}) Show(name, true);
    for (const char* name : {"prev", "3buttonholder", "1buttonholder"}) Show(name, false);
}

void StoryScreen::ShowMiddlePage() {
    for (const char* name : {"skip", "prev", "3buttonholder", "next"}) Show(name, true);
    for (const char* name : {"2buttonholder", "1buttonholder"}) Show(name, false);
}

// The fader's closing fade ends in GameFlowController::Next, which replaces
// this screen.
void StoryScreen::Finish() {
    ScreenFader* fader = ScreenFader::Instance();
    fader->SetCommand("next");
    fader->StartFadeOut();
    swipe_->Finish();
    for (const char* name : {"skip", "prev", "3buttonholder", "2buttonholder", "1buttonholder", "next", "lastprev"})
        Show(name, false);
    GameProgress::Instance()->Save();
}
