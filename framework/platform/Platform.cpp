/*
 * Runs the game from inside its own request for events. GetEvent hands out what is queued; once
 * the queue is empty it closes the current frame (animate, draw if needed, pace) and opens the
 * next (script, then input). Posted events, SDL input and display mode changes meet in that one
 * queue, and quitting_ ends the cycle for good. Windows, sound and display are singletons, so the
 * destructor takes them down explicitly and in order.
 */
#include "framework/platform/Platform.h"

#include "framework/audio/SoundManager.h"
#include "framework/core/Clock.h"
#include "framework/core/InputSource.h"
#include "framework/core/Warning.h"
#include "framework/data/StringTable.h"
#include "framework/fx/FlashHost.h"
#include "framework/platform/DriverQueries.h"
#include "framework/platform/FramePacer.h"
#include "framework/platform/LaunchOptions.h"
#include "framework/platform/PlatformDriverHost.h"
#include "framework/platform/SdlSession.h"
#include "framework/platform/TestDriver.h"
#include "framework/render/Display.h"
#include "framework/render/RenderDevice.h"
#include "framework/window/WindowManager.h"

#include <iostream>

namespace {
// Returns a reference, so the same function serves to read the pointer and to set it.
TPlatform*& instance() {
    static TPlatform* value = nullptr;
    return value;
}

TEvent quitEvent() {
    TEvent event;
    event.kind = TEvent::kQuit;
    return event;
}
}  // namespace

// The options are copied, so the caller's object need not outlive this one. With a step, building
// the pacer already switches SystemTime to the virtual clock, before Start runs.
TPlatform::TPlatform(const LaunchOptions& options)
    : options_(std::make_unique<LaunchOptions>(options)),
      sdl_(std::make_unique<SdlSession>()),
      pacer_(std::make_unique<FramePacer>(options.stepMs)),
      driverHost_(std::make_unique<PlatformDriverHost>(events_, [this] { drawStaleScreen(); })) {}

TPlatform::~TPlatform() {
    // An instance whose Start failed was never published, so it leaves the pointer alone.
    if (instance() == this) instance() = nullptr;
    driver_.reset();
    // The windows go while the display and the sound device they use are
    // still open.
    TWindowManager::DestroyInstance();
    // The SDL session outlasts both closings, since members are destroyed after this body.
    TSoundManager::GetInstance()->Close();
    TDisplay::GetInstance()->Close();
}

bool TPlatform::Start() {
    std::string error;
    if (!sdl_->Start(options_->headless, error)) {
        Warn("umbravale: cannot start SDL: " + error);
        return false;
    }
    TSoundManager::GetInstance()->Open(options_->headless);
    if (options_->driverFile) {
        driver_ = std::make_unique<TestDriver>(*driverHost_);
        driver_->Load(*options_->driverFile);
        RegisterDriverQuery("frames_drawn", [this](const std::vector<TDriverValue>&) {
            return TDriverValue(static_cast<int>(framesDrawn_));
        });
        RegisterDriverQuery("texture_uploads", [](const std::vector<TDriverValue>&) {
            return TDriverValue(static_cast<int>(RenderDevice::Uploads()));
        });
        RegisterDriverQuery("renderer", [](const std::vector<TDriverValue>&) {
            return TDriverValue(TDisplay::GetInstance()->DescribeRenderer().std());
        });
        RegisterDriverQuery("picture_scale", [](const std::vector<TDriverValue>&) {
            return TDriverValue(TDisplay::GetInstance()->GetPictureScale());
        });
    }
    // Published last, so GetInstance stays null after a failed start.
    instance() = this;
    return true;
}

TPlatform* TPlatform::GetInstance() { return instance(); }

TEvent TPlatform::GetEvent() {
    for (;;) {
        // The queue is emptied before any frame work, so a frame's input is handled before its
        // drawing. With two events queued, the third call ends the frame and begins the next.
        if (!events_.empty()) {
            TEvent event = std::move(events_.front());
            events_.pop_front();
            // Set when the quit is handed out, not when it is posted; events queued behind it are
            // still delivered before the repeated quits.
            if (event.kind == TEvent::kQuit) quitting_ = true;
            // Texts naming controls name the other device's from now on.
            if (InputSource::Note(event)) {
                if (TWindowManager* windows = TWindowManager::GetExisting()) windows->InvalidateScreen();
            }
            return event;
        }
        if (quitting_) return quitEvent();
        // The first call has no frame to close.
        if (frameOpen_) endFrame();
        beginFrame();
    }
}

void TPlatform::PostEvent(const TEvent& event) { events_.push_back(event); }

// The start of a frame: the driver's turn, then the input that arrived.
void TPlatform::beginFrame() {
    frameOpen_ = true;
    // framesRun_ counts ended frames. With --frames 3, three frames end and the fourth start quits
    // before the script or input gets a turn.
    if (options_->frameLimit && framesRun_ >= *options_->frameLimit) {
        quit();
        return;
    }
    runDriver();
    if (quitting_) return;
    sdl_->PollEvents(events_);
    // A window grown or shrunk past the picture scale's threshold is drawn
    // again whole, at the new scale.
    if (TDisplay::GetInstance()->FollowOutput()) presentedSinceOpen_ = false;
    noticeDisplayMode();
}

// The end of a frame, once its events have been handled: animation, drawing
// when something changed, and the pace.
void TPlatform::endFrame() {
    frameOpen_ = false;
    TWindowManager* windows = TWindowManager::GetInstance();
    windows->Animate();
    const bool loading = windows->TakeLoadingFrame();
    // A new or rescaled display, an invalid screen or a showing movie is drawn at once. A screen
    // that is only stale waits: 10 ms after the last present it is left for a later frame, from 16
    // ms on it is drawn.
    const bool changed = !presentedSinceOpen_ || windows->IsScreenInvalid() || TFlashHost::IsAnyShowing() ||
                         (windows->IsScreenStale() && pacer_->IsRefreshDue());
    if (TDisplay::GetInstance()->IsOpen() && changed) drawFrame();
    pacer_->EndFrame(loading);
    // Counts undrawn frames too, unlike framesDrawn_.
    ++framesRun_;
}

void TPlatform::drawFrame() {
    TDisplay* display = TDisplay::GetInstance();
    display->BeginFrame();
    TWindowManager::GetInstance()->Draw();
    // Splash movies lie over the window tree.
    TFlashHost::DrawPlaying();
    display->Present();
    // Drawing for a driver's look passes here as well and restarts the refresh interval.
    pacer_->NotePresented();
    presentedSinceOpen_ = true;
    ++framesDrawn_;
}

// A screen whose drawing waits for the display refresh is drawn now, for a
// driver that looks at it: it sees what the last frame left, as if that
// frame had been drawn.
void TPlatform::drawStaleScreen() {
    TWindowManager* windows = TWindowManager::GetExisting();
    // Only draws: nothing is animated or paced, so framesRun_ and the virtual clock stay put.
    if (windows && windows->IsScreenStale() && TDisplay::GetInstance()->IsOpen()) drawFrame();
}

void TPlatform::runDriver() {
    if (!driver_) return;
    // A driver that failed to load is reported on the first frame.
    driver_->RunFrame();
    switch (driver_->GetState()) {
        case TestDriver::EState::kRunning: break;
        case TestDriver::EState::kFinished: quit(); break;
        case TestDriver::EState::kFailed:
            std::cerr << "umbravale: test driver failed: " << driver_->GetFailure() << std::endl;
            exitStatus_ = 1;
            // With the queue dropped, the pending GetEvent call returns the quit at once. A script
            // that finished normally has its queued events delivered first.
            events_.clear();
            quit();
            break;
    }
}

// Queued events still come first; then every call gives a quit.
void TPlatform::quit() { quitting_ = true; }

void TPlatform::noticeDisplayMode() {
    TDisplay* display = TDisplay::GetInstance();
    // Compares with the mode last seen, so each change noticed queues one event. SetFullscreen
    // leaves lastFullscreen_ alone, and its switch is announced from here in a later beginFrame.
    if (!display->IsOpen() || display->IsFullscreen() == lastFullscreen_) return;
    // The two differ at this point, so flipping gives the current mode.
    lastFullscreen_ = !lastFullscreen_;
    TEvent event;
    event.kind = TEvent::kDisplayMode;
    events_.push_back(event);
}

void TPlatform::applyVSync() {
    const str value = GetConfig(kVSync);
    // Without a value the display keeps its setting; any text other than "0" turns vsync on.
    if (!value.empty()) TDisplay::GetInstance()->SetVSync(value != "0");
}

TWindowManager* TPlatform::GetWindowManager() { return TWindowManager::GetInstance(); }
TStringTable* TPlatform::GetStringTable() { return TStringTable::GetInstance(); }
TSoundManager* TPlatform::GetSoundManager() { return TSoundManager::GetInstance(); }

bool TPlatform::SetDisplay(int width, int height, bool fullscreen) {
    // Applied before the comparison below: under --windowed, asking for full screen at the same
    // size leaves an open window as it is.
    if (options_->fullscreen) fullscreen = *options_->fullscreen;
    TDisplay* display = TDisplay::GetInstance();
    bool opened = false;
    if (display->IsOpen() && display->GetWidth() == width && display->GetHeight() == height) {
        // At an unchanged size the display is not reopened; SetFullscreen is called only if the
        // mode differs.
        opened = display->IsFullscreen() == fullscreen || display->SetFullscreen(fullscreen);
    } else {
        // 0 means that --scale was not given; it cannot clash with a real choice, as the parser
        // accepts only 1 and 2.
        opened = display->Open(width, height, fullscreen, options_->headless,
                               options_->pictureScale.value_or(0));
        presentedSinceOpen_ = false;
    }
    // Taken from the display, not from the request, which may have been refused. It also keeps
    // noticeDisplayMode from announcing a change the game asked for here.
    lastFullscreen_ = display->IsFullscreen();
    applyVSync();
    return opened;
}

bool TPlatform::IsFullscreen() const { return TDisplay::GetInstance()->IsFullscreen(); }

bool TPlatform::SetFullscreen(bool on) { return TDisplay::GetInstance()->SetFullscreen(on); }

void TPlatform::SetCursor(TTextureRef texture, const TPoint& hotSpot, bool show) {
    TDisplay::GetInstance()->SetCursor(texture, hotSpot, show);
}

void TPlatform::SetWindowTitle(const str& title) { TDisplay::GetInstance()->SetTitle(title); }

// Where unsigned has 32 bits this wraps to 0 after about 49.7 days; unsigned subtraction of two
// readings still gives the right span across one wrap.
unsigned TPlatform::Timer() { return static_cast<unsigned>(SystemTime::NowMs()); }

void TPlatform::RegisterDriverQuery(const str& name, TDriverQuery query) {
    DriverQueries::GetInstance().Register(name.std(), std::move(query));
}

void TPlatform::UnregisterDriverQuery(const str& name) { DriverQueries::GetInstance().Unregister(name.std()); }
