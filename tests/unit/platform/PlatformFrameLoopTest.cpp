/*
 * Runs the platform's frame loop headless on virtual time. GetEvent is what drives it: a call runs
 * frames until there is an event to hand out, and a quit ends the run. Some tests stop at a frame
 * limit, others when a Lua driver script is over. The exit status tells whether the script went
 * through.
 */
#include "framework/platform/LaunchOptions.h"
#include "framework/platform/Platform.h"
#include "framework/render/Renderer.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A screen that brings a picture in on every frame and shows how many it has
// (40 levels of red a picture): its drawing waits for the display refresh.
class LoadingScreen : public TModalWindow {
public:
    bool OnTaskAnimate() override {
        ++pictures_;
        TWindowManager::GetInstance()->InvalidateScreenForLoading();
        return false;
    }
    void Draw() override {
        // Red comes to 40 for each picture out of 255, so three pictures read back as 120 and four
        // as 160. From the seventh on the value would pass full red.
        TRenderer::GetInstance()->FillRect(TRect(0, 0, 800, 600), TColor(pictures_ * 40 / 255.0f, 0, 0, 1));
    }

private:
    int pictures_ = 0;
};

// Options for a run without a display in which each frame takes a fixed number of milliseconds.
LaunchOptions headless(uint64_t stepMs) {
    LaunchOptions options;
    options.headless = true;
    options.stepMs = stepMs;
    return options;
}
}  // namespace

TEST(PlatformFrameLoop, FrameLimitQuitsAfterThatManyStepsOfVirtualTime) {
    LaunchOptions options = headless(10);
    options.frameLimit = 3;
    TPlatform platform(options);
    ASSERT_TRUE(platform.Start());
    ASSERT_TRUE(platform.SetDisplay(800, 600, false));
    // The timer need not start at 0, so only the difference counts: 3 frames of 10 ms make 30.
    const unsigned start = TPlatform::Timer();
    EXPECT_EQ(platform.GetEvent().kind, TEvent::kQuit);
    EXPECT_EQ(TPlatform::Timer() - start, 30u);
    // Whoever asks again is told to quit again, without further frames.
    EXPECT_EQ(platform.GetEvent().kind, TEvent::kQuit);
    EXPECT_EQ(TPlatform::Timer() - start, 30u);
    EXPECT_EQ(platform.GetExitStatus(), 0);
}

TEST(PlatformFrameLoop, SwitchingToFullScreenIsAnnounced) {
    LaunchOptions options = headless(16);
    options.frameLimit = 5;
    TPlatform platform(options);
    ASSERT_TRUE(platform.Start());
    ASSERT_TRUE(platform.SetDisplay(800, 600, false));
    EXPECT_FALSE(platform.IsFullscreen());
    ASSERT_TRUE(platform.SetFullscreen(true));
    EXPECT_TRUE(platform.IsFullscreen());
    // The change of mode arrives as an event of its own, before the frame limit ends the run.
    EXPECT_EQ(platform.GetEvent().kind, TEvent::kDisplayMode);
    EXPECT_EQ(platform.GetEvent().kind, TEvent::kQuit);
}

TEST(PlatformFrameLoop, ModeOptionOverridesTheModeAskedFor) {
    LaunchOptions options = headless(16);
    options.fullscreen = true;
    TPlatform platform(options);
    ASSERT_TRUE(platform.Start());
    // The call asks for a window, but the launch option has the last word.
    ASSERT_TRUE(platform.SetDisplay(800, 600, false));
    EXPECT_TRUE(platform.IsFullscreen());
}

TEST(PlatformFrameLoop, DriverEventsArriveInTheFramesTheyWereSentIn) {
    const fs::path script = fs::temp_directory_path() / ("umbravale-loop-" + std::to_string(::getpid()) + ".lua");
    // The click takes frames 0 and 1, for button down and up. The pause takes frames 2 and 3, so
    // the key goes down in frame 4 and up in frame 5.
    std::ofstream(script) << "click(5, 6)\nframes(2)\nkey('x')\n";
    LaunchOptions options = headless(10);
    options.driverFile = script.string();
    TPlatform platform(options);
    ASSERT_TRUE(platform.Start());
    ASSERT_TRUE(platform.SetDisplay(800, 600, false));

    std::vector<std::pair<int, unsigned>> seen;  // kind, frame it came in
    const unsigned start = TPlatform::Timer();
    for (TEvent event = platform.GetEvent(); event.kind != TEvent::kQuit; event = platform.GetEvent()) {
        // One frame is 10 ms, so the elapsed time divided by 10 is the frame number.
        seen.emplace_back(event.kind, (TPlatform::Timer() - start) / 10);
    }
    fs::remove(script);
    const std::vector<std::pair<int, unsigned>> expected = {
        {TEvent::kMouseMove, 0}, {TEvent::kMouseDown, 0}, {TEvent::kMouseUp, 1},
        {TEvent::kKeyDown, 4},   {TEvent::kChar, 4},      {TEvent::kKeyUp, 5},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(platform.GetExitStatus(), 0);
}

TEST(PlatformFrameLoop, TheDriverSeesTheLastFrameOfAScreenWhoseDrawingWaits) {
    const fs::path script = fs::temp_directory_path() / ("umbravale-stale-" + std::to_string(::getpid()) + ".lua");
    // The script checks the colour after three frames and again after one more. A picture that
    // lagged a frame behind would read 80 instead of 120.
    std::ofstream(script) << "frames(3)\nlocal r = pixel(10, 10)\nassert(r == 120, 'red ' .. r)\n"
                             "frames(1)\nr = pixel(10, 10)\nassert(r == 160, 'red ' .. r)\n";
    LaunchOptions options = headless(16);
    options.driverFile = script.string();
    TPlatform platform(options);
    ASSERT_TRUE(platform.Start());
    ASSERT_TRUE(platform.SetDisplay(800, 600, false));
    auto* screen = new LoadingScreen;
    screen->SetName("loading");
    screen->SetWindowPos(TRect(0, 0, 800, 600));
    TWindowManager::GetInstance()->PushModal(screen);
    screen->StartWindowAnimation(0, false, true, false);
    // Nothing has to be done with the events; asking for them keeps the frames and the script
    // running.
    while (platform.GetEvent().kind != TEvent::kQuit) {
    }
    fs::remove(script);
    // The asserts run inside the script, so this status is how a wrong colour reaches the test.
    EXPECT_EQ(platform.GetExitStatus(), 0);
}
