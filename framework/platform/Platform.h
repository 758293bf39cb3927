#pragma once
// The platform: the game's start, its configuration, the display, and the
// frame loop behind GetEvent. QuillmereExec (QuillmereExec.h) makes the one
// instance and hands it to the game's main function.
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/platform/DriverValue.h"
#include "framework/render/Texture.h"

#include <deque>
#include <memory>

struct LaunchOptions;
class FramePacer;
class PlatformDriverHost;
class SdlSession;
class TestDriver;
class TSoundManager;
class TStringTable;
class TWindowManager;

class TPlatform {
public:
    // Configuration keys. The game forms further keys from the mode and
    // medal names with "%s%d" ("brambleset_gamemode1", ...).
    static constexpr const char* kGameName = "gamename";
    static constexpr const char* kEncryptionKey = "encryptionkey";
    static constexpr const char* kQMGameHandle = "gamehandle";
    static constexpr const char* kQMGameModeName = "brambleset_gamemode";
    static constexpr const char* kQMGameMedalName = "brambleset_medal";
    // "1" presents frames in step with the display's refresh, "0" does not.
    static constexpr const char* kVSync = "vsync";

    // Configuration values may be set before the start and at any time
    // after; defaults come from the data folder's platform.xml, which never
    // replaces a value that was set.
    static void SetConfig(const str& key, const str& value);
    // "" when the key has no value.
    static str GetConfig(const str& key);

    // The running platform; null outside QuillmereExec.
    static TPlatform* GetInstance();

    // The next input event. While none is queued it runs frames: the test
    // driver's turn, window animation, drawing when something changed, and
    // the frame's pace. A quit (kind 4) comes after --frames N frames, when
    // the test driver ends or fails, and then for every later call.
    TEvent GetEvent();
    // Queues an event as if the system had sent it; GetEvent returns it after
    // those already waiting (the game's own quit button posts a quit).
    void PostEvent(const TEvent& event);
    // The program's exit status when the game cannot go on (0 by default).
    void SetExitStatus(int status) { exitStatus_ = status; }

    TWindowManager* GetWindowManager();
    TStringTable* GetStringTable();
    TSoundManager* GetSoundManager();

    // Opens the display or changes its mode. --windowed and --fullscreen
    // override the mode asked for. False when no display could be opened.
    bool SetDisplay(int width, int height, bool fullscreen);
    bool IsFullscreen() const;
    // False when refused; a switch is announced with a kind 19 event.
    bool SetFullscreen(bool on);
    void SetCursor(TTextureRef texture, const TPoint& hotSpot, bool show);
    void SetWindowTitle(const str& title);

    // Milliseconds since the start, from SystemTime (virtual under --step).
    static unsigned Timer();

    // Named queries that test drivers call with game(name, ...). A later
    // registration replaces an earlier one; whoever registers a query that
    // refers to an object unregisters it before the object goes.
    static void RegisterDriverQuery(const str& name, TDriverQuery query);
    static void UnregisterDriverQuery(const str& name);

    // Used by QuillmereExec.
    explicit TPlatform(const LaunchOptions& options);
    ~TPlatform();
    TPlatform(const TPlatform&) = delete;
    TPlatform& operator=(const TPlatform&) = delete;
    bool Start();
    // 0, or 1 when the test driver failed or the game ended on a failure
    // of its own (SetExitStatus).
    int GetExitStatus() const { return exitStatus_; }

private:
    void beginFrame();
    void endFrame();
    void drawFrame();
    void drawStaleScreen();
    void runDriver();
    void quit();
    void noticeDisplayMode();
    void applyVSync();

    std::unique_ptr<LaunchOptions> options_;
    std::unique_ptr<SdlSession> sdl_;
    std::unique_ptr<FramePacer> pacer_;
    std::unique_ptr<PlatformDriverHost> driverHost_;
    std::unique_ptr<TestDriver> driver_;
    std::deque<TEvent> events_;
    bool frameOpen_ = false;
    bool quitting_ = false;
    bool presentedSinceOpen_ = false;
    bool lastFullscreen_ = false;
    uint64_t framesRun_ = 0;
    uint64_t framesDrawn_ = 0;  // frames drawn and presented (the driver query frames_drawn)
    int exitStatus_ = 0;
};
