/*
 * Runs small Lua scripts through TestDriver against an in-memory host, then checks the events
 * posted, the driver's state and its failure text. The fixture writes each script to a per-process
 * temporary folder, loads it into a fresh driver and calls RunFrame until the state leaves
 * kRunning. Input, window, pixel and screenshot calls end in FakeHost, which records them or
 * answers from fields a test has filled in. Game queries go through the DriverQueries singleton
 * instead, so what a test registers there it must also remove.
 */
#include "framework/platform/DriverQueries.h"
#include "framework/platform/TestDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Stands in for the running game. Tests set topModal and windows before loading a script and read
// events and screenshots afterwards; the pad functions just refuse.
class FakeHost : public TDriverHost {
public:
    void PostEvent(const TEvent& event) override { events.push_back(event); }
    std::optional<std::string> TopModalName() override { return topModal; }
    std::optional<TDriverWindowInfo> FindWindow(const std::string& name) override {
        const auto found = windows.find(name);
        // An unknown name gives nullopt, which a script sees as nil from window().
        if (found == windows.end()) return std::nullopt;
        return found->second;
    }
    bool SaveScreenshot(const std::string& path) override {
        screenshots.push_back(path);
        return true;
    }
    std::array<uint8_t, 4> Pixel(int x, int y) override {
        // Echoes the coordinates as red and green, so a script can tell that x and y arrive in the
        // right order. Only the low byte survives the cast: x = 300 would read back as 44.
        return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
    }
    std::optional<std::string> RingWindowName() override { return std::nullopt; }
    bool AttachPad(std::string& error) override {
        error = "no pads here";
        return false;
    }
    void DetachPad() override {}
    bool SetPadButton(int, bool) override { return false; }
    bool SetPadStick(int, int) override { return false; }

    std::vector<TEvent> events;
    std::optional<std::string> topModal;
    std::map<std::string, TDriverWindowInfo> windows;
    std::vector<std::string> screenshots;
};

class TestDriverTest : public ::testing::Test {
protected:
    // Removes base rather than folder, because a test may move folder to a place below base.
    void TearDown() override { fs::remove_all(base); }

    // Loads the script text, saved as driver.lua in `folder`, into a fresh
    // driver.
    TestDriver& load(const std::string& text) {
        fs::create_directories(folder);
        script = folder / "driver.lua";
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load reads it.
        std::ofstream(script) << text;
        // The new driver is built before the assignment destroys the previous one, so a test may
        // call load several times.
        driver = std::make_unique<TestDriver>(host);
        driver->Load(script);
        return *driver;
    }

    // Runs frames until the driver stops; the events each frame posted.
    std::vector<std::vector<TEvent>> runToEnd(int maxFrames = 100) {
        std::vector<std::vector<TEvent>> frames;
        // The limit keeps a script that never ends from hanging the run; the caller's check of the
        // state then fails instead.
        for (int i = 0; i < maxFrames && driver->GetState() == TestDriver::EState::kRunning; ++i) {
            // Cleared before each frame, so every entry holds one frame's events. After the loop
            // host.events has those of the last frame only.
            host.events.clear();
            driver->RunFrame();
            frames.push_back(host.events);
        }
        return frames;
    }

    // Declared before driver, and so destroyed after the driver that was given a reference to it.
    FakeHost host;
    // The process number keeps test programs that run at the same time out of each other's files.
    const fs::path base = fs::temp_directory_path() / ("umbravale-driver-" + std::to_string(::getpid()));
    fs::path folder = base;
    fs::path script;
    std::unique_ptr<TestDriver> driver;
};
}  // namespace

TEST_F(TestDriverTest, FramesResumesOncePerFrame) {
    load("frames(3)");
    const auto frames = runToEnd();
    // Three frames end inside frames(3); the fourth resumes the script, which then runs off its
    // end.
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFinished);
}

TEST_F(TestDriverTest, ClickPressesOnOneFrameAndReleasesOnTheNext) {
    load("click(100, 200)");
    const auto frames = runToEnd();
    // Frame one moves and presses, frame two releases, and in frame three the script ends without
    // posting anything.
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(frames[0].size(), 2u);
    EXPECT_EQ(frames[0][0].kind, TEvent::kMouseMove);
    EXPECT_EQ(frames[0][1].kind, TEvent::kMouseDown);
    EXPECT_EQ(frames[0][1].point, TPoint(100, 200));
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].kind, TEvent::kMouseUp);
    EXPECT_EQ(frames[1][0].point, TPoint(100, 200));
    EXPECT_TRUE(frames[2].empty());
}

TEST_F(TestDriverTest, InputFunctionsPostTheirEvents) {
    // A plain key posts down, character and up. With ctrl held the character is left out, so 'v'
    // posts two events, not three.
    load("key('b'); key('v', 'ctrl'); type_text('hi'); focus(false); focus(true); close(); quit()");
    while (driver->GetState() == TestDriver::EState::kRunning) driver->RunFrame();
    ASSERT_EQ(driver->GetState(), TestDriver::EState::kFinished) << driver->GetFailure();
    std::vector<std::pair<int, int>> seen;
    // This test calls RunFrame directly, without runToEnd, so the events of all frames have piled
    // up in order.
    for (const auto& e : host.events) seen.emplace_back(e.kind, e.key);
    const std::vector<std::pair<int, int>> expected = {
        {TEvent::kKeyDown, 'b'}, {TEvent::kChar, 'b'}, {TEvent::kKeyUp, 'b'},
        {TEvent::kKeyDown, 'v'}, {TEvent::kKeyUp, 'v'},
        {TEvent::kChar, 'h'},    {TEvent::kChar, 'i'},
        {TEvent::kFocus, 0},     {TEvent::kFocus, 1},
        {TEvent::kClose, 0},     {TEvent::kQuit, 0},
    };
    EXPECT_EQ(seen, expected);
    // Index 3 is the key-down of 'v', after the three events of key('b').
    EXPECT_EQ(host.events[3].modifiers, TEvent::kControl);
}

TEST_F(TestDriverTest, FailEndsTheRunEvenWhenCaught) {
    // An ordinary Lua error would end at the pcall and the script would go on to frames(5). The
    // failure has to stick in the driver even though the script caught it.
    load("frames(1)\npcall(fail, 'the door stayed shut')\nframes(5)");
    runToEnd();
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed);
    EXPECT_NE(driver->GetFailure().find("the door stayed shut"), std::string::npos);
}

TEST_F(TestDriverTest, LuaErrorsFailWithPlaceAndStack) {
    load("frames(1)\nlocal t = nil\nprint(t.field)");
    runToEnd();
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed);
    // The nil value is indexed on the third line of the script, and the message must carry that
    // line number.
    EXPECT_NE(driver->GetFailure().find(":3:"), std::string::npos) << driver->GetFailure();
    EXPECT_NE(driver->GetFailure().find("stack traceback"), std::string::npos);

    // A syntax error shows up in Load itself, so no frame is run before the state is checked.
    load("this is not lua");
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed);
}

TEST_F(TestDriverTest, BadArgumentsAreLuaErrors) {
    // In turn: an unknown key, text as a coordinate, a fractional count, a condition that is no
    // function, and a number as a window name. Lua readily converts numbers to strings, so the
    // last needs a strict type check.
    for (const char* text : {"key('nosuchkey')", "click('a', 1)", "frames(1.5)", "wait_until(true, 3)",
                             "window(3)"}) {
        load(text);
        runToEnd();
        EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed) << text;
    }
}

TEST_F(TestDriverTest, WaitUntilGivesUpAfterMaxFrames) {
    load("local n = 0\nwait_until(function() n = n + 1; return n == 3 end, 10)\n"
         "wait_until(function() return false end, 4)");
    const auto frames = runToEnd();
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed);
    EXPECT_NE(driver->GetFailure().find("after 4 frames"), std::string::npos);
    // The first condition is false in frames one and two and true in frame three, where the second
    // wait starts at once. That one waits through frames three to six and fails in frame seven.
    EXPECT_EQ(frames.size(), 2u + 4u + 1u);
}

TEST_F(TestDriverTest, WindowsAndClickWindow) {
    host.topModal = "widgetscreen";
    TDriverWindowInfo button;
    button.x = 100, button.y = 50, button.w = 40, button.h = 20;
    button.visible = true, button.enabled = true, button.on = true;
    host.windows["pushme"] = button;
    // The map holds its own copy, so hiding button here leaves "pushme" visible.
    button.visible = false;
    host.windows["hidden"] = button;
    TDriverWindowInfo label;
    label.text = "hello";
    host.windows["label"] = label;

    load("assert(top_modal() == 'widgetscreen')\n"
         "local w = window('pushme')\n"
         "assert(w.x == 100 and w.w == 40 and w.visible and w.enabled and w.on and w.text == nil)\n"
         "assert(window('label').text == 'hello' and window('label').on == nil)\n"
         "assert(window('nothing') == nil)\n"
         "click_window('pushme')");
    const auto frames = runToEnd();
    ASSERT_EQ(driver->GetState(), TestDriver::EState::kFinished) << driver->GetFailure();
    // The click lands in the middle of the window: 100 + 40 / 2 = 120 and 50 + 20 / 2 = 60. Index
    // 1 is the press, after the move.
    EXPECT_EQ(frames[0][1].point, TPoint(120, 60));

    // A hidden window and an absent one both fail the script, and the message must name the
    // window.
    for (const char* name : {"hidden", "nothing"}) {
        load(std::string("click_window('") + name + "')");
        runToEnd();
        EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed);
        EXPECT_NE(driver->GetFailure().find(name), std::string::npos);
    }
}

TEST_F(TestDriverTest, GameQueriesPassValuesBothWays) {
    std::vector<TDriverValue> received;
    // The lambda refers to the local vector while the registry outlives this test, hence the
    // Unregister calls at the end.
    DriverQueries::GetInstance().Register("echo", [&](const std::vector<TDriverValue>& arguments) {
        received = arguments;
        return TDriverValue(TDriverValue::List{
            TDriverValue::MakeTable({{"name", "key"}, {"x", 12u}, {"found", false}}), TDriverValue(2.5)});
    });
    DriverQueries::GetInstance().Register("throws", [](const std::vector<TDriverValue>&) -> TDriverValue {
        // The exception must reach the script as a Lua error that pcall can catch, with its text
        // kept.
        throw std::runtime_error("scene not ready");
    });
    load("local r = game('echo', 1, 'two', true, {3, 4}, {a = 'b'})\n"
         "assert(#r == 2 and r[1].name == 'key' and r[1].x == 12 and r[1].found == false and r[2] == 2.5)\n"
         "local ok, message = pcall(game, 'throws')\n"
         "assert(not ok and message:find('scene not ready'))\n"
         "game('unknown')");
    runToEnd();
    // The last script line fails on purpose, outside any pcall. Finding its message also proves
    // that the asserts before it passed.
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed);
    EXPECT_NE(driver->GetFailure().find("no query named \"unknown\""), std::string::npos) << driver->GetFailure();
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0], TDriverValue(1));
    EXPECT_EQ(received[1], TDriverValue("two"));
    EXPECT_EQ(received[2], TDriverValue(true));
    // A Lua table with positions arrives as a List, while one with named fields is read by key.
    EXPECT_EQ(received[3], TDriverValue(TDriverValue::List{3, 4}));
    EXPECT_EQ(received[4]["a"], TDriverValue("b"));
    DriverQueries::GetInstance().Unregister("echo");
    DriverQueries::GetInstance().Unregister("throws");
}

TEST_F(TestDriverTest, ScreenshotsAndPixels) {
    ::setenv("E2E_OUT", "/tmp/e2e-out-dir", 1);
    load("local r, g, b, a = pixel(3, 4)\nassert(r == 3 and g == 4 and b == 7 and a == 255)\n"
         "screenshot('shot.png')\nscreenshot('/tmp/absolute.png')");
    runToEnd();
    ::unsetenv("E2E_OUT");
    ASSERT_EQ(driver->GetState(), TestDriver::EState::kFinished) << driver->GetFailure();
    // A relative name is placed under E2E_OUT; an absolute path is passed on unchanged.
    EXPECT_EQ(host.screenshots, (std::vector<std::string>{"/tmp/e2e-out-dir/shot.png", "/tmp/absolute.png"}));
    fs::remove_all("/tmp/e2e-out-dir");
}

TEST_F(TestDriverTest, RequireFindsLuaModulesBesideTheScriptOnly) {
    fs::create_directories(folder / "lib");
    std::ofstream(folder / "lib" / "steps.lua") << "return { answer = 42 }";
    ::setenv("LUA_PATH_5_4", "/nowhere/?.lua", 1);
    // LUA_PATH_5_4 would normally feed package.path, so the exact comparison shows that the
    // environment has no say. Standard Lua has four searchers, two of them for C libraries; the
    // script expects two, and neither cpath nor loadlib. The final true makes find take the dot in
    // 'missing.lua' literally.
    load("local steps = require 'lib.steps'\n"
         "assert(steps.answer == 42 and require 'lib.steps' == steps)\n"
         "assert(package.path == '" + (folder / "?.lua").string() + "')\n"
         "assert(package.cpath == '' and package.loadlib == nil and #package.searchers == 2)\n"
         "local ok, message = pcall(require, 'missing')\n"
         "assert(not ok and message:find('missing.lua', 1, true))");
    runToEnd();
    ::unsetenv("LUA_PATH_5_4");
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFinished) << driver->GetFailure();
}

TEST_F(TestDriverTest, AFolderThatNoModulePathCanNameFailsTheLoad) {
    // In package.path ';' separates entries and '?' stands for the module name, so a folder
    // containing either cannot be written there.
    folder /= "a;b";
    load("frames(1)");
    EXPECT_EQ(driver->GetState(), TestDriver::EState::kFailed);
    EXPECT_NE(driver->GetFailure().find("holds ';' or '?'"), std::string::npos) << driver->GetFailure();
}
