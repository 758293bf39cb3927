/*
 * Runs Lua screen scripts from the fixture folder and checks the windows, messages and script
 * results that come of them. Most tests pass Lua text to Run, which opens a screen through DoModal
 * or SwapToModal, and then look the windows up by name in the shared window manager. Clicks go
 * through the manager's event handling, as real ones would. Probe writes its creation steps into
 * the list "calls", which shows both their order and how often a screen was built.
 */
#include "framework/core/DataPaths.h"
#include "framework/core/Event.h"
#include "framework/render/Display.h"
#include "framework/render/OffscreenPicture.h"
#include "framework/script/Script.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Text.h"
#include "framework/window/WindowClass.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <BuildConfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Shared by all Probe windows and emptied in SetUp; a test that counts builds in several rounds
// must clear it between them.
std::vector<std::string> calls;

// Records the order of its creation steps.
class Probe : public TWindow {
public:
    WINDOW_CLASS(Probe, TWindow)
    void Init(TWindowStyle&) override { calls.push_back("init " + GetName().std()); }
    void PostChildrenInit(TWindowStyle&) override { calls.push_back("post " + GetName().std()); }
};

class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        // Destroying the manager first gives each test a new one, so open windows, registered
        // types and script globals do not carry over.
        TWindowManager::DestroyInstance();
        DataPaths::SetDataRoots({UMBRAVALE_TEST_FIXTURES_DIR "/layout"});
        calls.clear();
    }
    void TearDown() override { TWindowManager::DestroyInstance(); }
    TWindowManager& Manager() { return *TWindowManager::GetInstance(); }

    // Returns what the text wrote on stderr and drops the success flag, so an empty string is the
    // sign that nothing was reported.
    std::string Run(const char* text) {
        testing::internal::CaptureStderr();
        Manager().GetScript()->DoLuaString(text);
        return testing::internal::GetCapturedStderr();
    }
    void Click(const TWindow* window) {
        // Aims at the middle of the window: for the rectangle (220, 370, 320, 410) that is the
        // point (270, 390). Press and release both land there, which makes it a click.
        const TRect r = window->GetScreenRect();
        TEvent event;
        event.point = TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        event.kind = TEvent::kMouseDown;
        Manager().HandleEvent(event);
        event.kind = TEvent::kMouseUp;
        Manager().HandleEvent(event);
    }
};
}  // namespace

TEST_F(Layout, BuildsTheScreenAScriptDescribes) {
    EXPECT_EQ(Run("SwapToModal('HiddenObject/script/dialog.lua')"), "");
    TModalWindow* dialog = Manager().GetTopModalWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetName(), "okDialog");
    EXPECT_EQ(dialog->GetWindowRect(), TRect(200, 150, 600, 450));
    EXPECT_EQ(dialog->FindParentModal(), Manager().GetRootWindow());

    TWindow* title = dialog->GetChildWindow("title", -1);
    ASSERT_NE(title, nullptr);
    // The kind is checked before the static_cast, which would not notice a window of another
    // class.
    ASSERT_TRUE(title->IsKindOf(TText::ClassId()));
    EXPECT_EQ(static_cast<TText*>(title)->GetText(), "Saved");

    TWindow* buttons = dialog->GetChildWindow("buttons", 1);
    ASSERT_NE(buttons, nullptr);
    // Window rectangles are relative to the parent, so the full width runs from 0 to 400, the
    // dialog's 600 - 200.
    EXPECT_EQ(buttons->GetWindowRect(), TRect(0, 200, 400, 300));  // width from the parent

    TWindow* sound = dialog->GetChildWindow("sound", -1);
    ASSERT_TRUE(sound && sound->IsKindOf(TButton::ClassId()));
    EXPECT_EQ(static_cast<TButton*>(sound)->GetKind(), TButton::kToggle);
    EXPECT_TRUE(static_cast<TButton*>(sound)->IsOn());
    EXPECT_EQ(static_cast<TButton*>(sound)->GetLabel(), "Sound");
    EXPECT_EQ(sound->GetScreenRect(), TRect(220, 370, 320, 410));
    EXPECT_EQ(Manager().GetFocusWindow(), sound);  // the dialog's "focus" style key
}

TEST_F(Layout, AButtonCommandClosesItsOwnDialog) {
    Run("DoModal('HiddenObject/script/dialog.lua')");
    TWindow* ok = Manager().FindWindow("ok");
    ASSERT_NE(ok, nullptr);
    Click(ok);
    // The dialog was the only one open, so nothing is left on top once its button has closed it.
    EXPECT_EQ(Manager().GetTopModalWindow(), nullptr);
    EXPECT_EQ(Manager().GetScript()->GetGlobalString("closedBy"), "ok");
    // Closing a screen that is not open is no error: nothing is written, and the script gets
    // false.
    EXPECT_EQ(Run("ok = PopModal('okDialog')"), "");  // no longer open
    EXPECT_FALSE(Manager().GetScript()->GetGlobalBool("ok"));
}

TEST_F(Layout, WindowsAreInitialisedBeforeTheirChildrenAndFinishedAfter) {
    Manager().AddWindowType("Probe", Probe::ClassId());
    Run("DoModal('HiddenObject/script/order.lua')");
    // Init runs from the parent down and PostChildrenInit from the child up, so a window can rely
    // on finished children in its PostChildrenInit but not in its Init.
    EXPECT_EQ(calls, (std::vector<std::string>{"init parent", "init child", "post child", "post parent"}));
}

TEST_F(Layout, MistakesAreReportedWithTheirLineAndTheRestBuilds) {
    const std::string errors = Run("DoModal('HiddenObject/script/errors.lua')");
    const char* const expected[] = {
        "errors.lua:5: unknown window type 'NoSuchWidget'",
        "errors.lua:7: field 'x' must be a number, got string",
        "errors.lua:7: unknown field 'colour'",
        "errors.lua:7: style 'textcolor': a colour is {r, g, b} or {r, g, b, a}",
        "errors.lua:9: field 'command' is for buttons",
        "errors.lua:2: child 5 is not a Window{...}",
    };
    // Each message is looked for on its own, so neither their order nor extra output matters here.
    // The line numbers belong to the fixture script: moving its lines breaks this test.
    for (const char* line : expected) EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;

    TModalWindow* screen = Manager().GetTopModalWindow();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetName(), "errors");
    // A faulty field costs only that field and the window is still built; "badx", whose x was
    // refused, ends up at left 0.
    for (const char* name : {"first", "badx", "cmd", "last"}) EXPECT_NE(screen->GetChildWindow(name, -1), nullptr) << name;
    EXPECT_EQ(screen->GetChildWindow("lost", -1), nullptr);
    EXPECT_EQ(screen->GetChildWindow("lostchild", -1), nullptr);
    EXPECT_EQ(screen->GetChildWindow("badx", -1)->GetWindowRect().left, 0);

    // A broken command shows only when the button is clicked. Run takes script text, so the output
    // of this click is captured by hand.
    testing::internal::CaptureStderr();
    Click(screen->GetChildWindow("last", -1));
    const std::string commandError = testing::internal::GetCapturedStderr();
    EXPECT_NE(commandError.find("errors.lua:12: the command failed"), std::string::npos) << commandError;
    EXPECT_EQ(Manager().GetTopModalWindow(), screen);
}

TEST_F(Layout, AScriptThatDescribesNoScreenLeavesTheTopStanding) {
    Run("DoModal('HiddenObject/script/dialog.lua')");
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"SwapToModal('HiddenObject/script/notmodal.lua')",
         "notmodal.lua:1: the top window of a screen must be a ModalWindow, not 'Text'"},
        {"SwapToModal('HiddenObject/script/fails.lua')", "fails.lua:3: attempt to call a nil value"},
        {"SwapToModal('HiddenObject/script/helper.lua')", "helper.lua: a screen script returns its window"},
        {"SwapToModal('HiddenObject/script/nowhere.lua')", "nowhere.lua: script not found"},
        {"DoModal()", "DoModal: argument 1: string expected, got no value"},
    };
    // Every case must leave okDialog on top, which is also what lets them share the one dialog
    // opened above.
    for (const auto& c : cases) {
        const std::string errors = Run(c.text);
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.text << "\n" << errors;
        // An ASSERT, because the next line uses the pointer.
        ASSERT_NE(Manager().GetTopModalWindow(), nullptr);
        EXPECT_EQ(Manager().GetTopModalWindow()->GetName(), "okDialog");
    }
}

TEST_F(Layout, SetTextChangesTextsAndLabelsOnly) {
    Run("DoModal('HiddenObject/script/dialog.lua')");
    // The four calls cover a text, a button's label, a window that has neither and a name that
    // does not exist. The last two return false without writing an error.
    EXPECT_EQ(Run("a = SetText('title', 'Hello'); b = SetText('ok', 'Fine'); c = SetText('buttons', 'x');"
                  "d = SetText('missing', 'x')"),
              "");
    TScript* script = Manager().GetScript();
    EXPECT_TRUE(script->GetGlobalBool("a"));
    EXPECT_TRUE(script->GetGlobalBool("b"));
    EXPECT_FALSE(script->GetGlobalBool("c"));
    EXPECT_FALSE(script->GetGlobalBool("d"));
    EXPECT_EQ(static_cast<TText*>(Manager().FindWindow("title"))->GetText(), "Hello");
    EXPECT_EQ(static_cast<TButton*>(Manager().FindWindow("ok"))->GetLabel(), "Fine");
}

TEST_F(Layout, GetTextReadsTextsAndLabels) {
    Run("DoModal('HiddenObject/script/dialog.lua')");
    // A window without text and a missing window both give an empty string, so a script cannot
    // tell them apart by the result.
    EXPECT_EQ(Run("SetText('title', 'Hello'); a = GetText('title'); b = GetText('ok');"
                  "c = GetText('buttons'); d = GetText('missing')"),
              "");
    TScript* script = Manager().GetScript();
    EXPECT_EQ(script->GetGlobalString("a"), "Hello");
    EXPECT_EQ(script->GetGlobalString("b"), "OK");
    EXPECT_EQ(script->GetGlobalString("c"), "");
    EXPECT_EQ(script->GetGlobalString("d"), "");
}

// A dialog's zoom draws it before it opens; opening it then takes the drawn
// screen (its pictures and texts already made) instead of building another.
TEST_F(Layout, ADialogOpensAsItsPreviewDrewIt) {
    // The preview is really drawn, so this test needs an open display, unlike the others here.
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true));
    Manager().AddWindowType("Probe", Probe::ClassId());
    const str order = "HiddenObject/script/order.lua";
    const std::size_t oneBuild = 4;  // init and post, parent and child
    {
        // The picture is gone at the end of this block, before the dialog opens, so the kept
        // screen must not depend on it.
        TOffscreenPicture picture;
        ASSERT_TRUE(Manager().DrawScreenPreview(order, picture));
        EXPECT_TRUE(picture.HasPicture());
    }
    EXPECT_EQ(calls.size(), oneBuild);
    Run("DoModal('HiddenObject/script/order.lua')");
    // Still 4 calls: DoModal took the screen that the preview had built. A second build would make
    // it 8.
    EXPECT_EQ(calls.size(), oneBuild);
    ASSERT_NE(Manager().GetTopModalWindow(), nullptr);
    EXPECT_EQ(Manager().GetTopModalWindow()->GetName(), "order");

    // Opened again without a preview, it is built again.
    ASSERT_TRUE(Manager().PopModal("order"));
    Run("DoModal('HiddenObject/script/order.lua')");
    EXPECT_EQ(calls.size(), 2 * oneBuild);
    ASSERT_TRUE(Manager().PopModal("order"));

    // A preview is let go when the stack changes before it opens, and when
    // another screen opens instead.
    const struct {
        // The first text opens and closes a dialog, so the stack ends as it began and yet the
        // preview must go. The second leaves okDialog open beneath the order screen.
        const char* meanwhile;
    } cases[] = {{"DoModal('HiddenObject/script/dialog.lua'); PopModal('okDialog')"},
                 {"DoModal('HiddenObject/script/dialog.lua')"}};
    for (const auto& c : cases) {
        calls.clear();
        TOffscreenPicture picture;
        ASSERT_TRUE(Manager().DrawScreenPreview(order, picture));
        Run(c.meanwhile);
        Run("DoModal('HiddenObject/script/order.lua')");
        // Four calls come from the preview and four from the new build; a reused preview would
        // stop at 4.
        EXPECT_EQ(calls.size(), 2 * oneBuild) << c.meanwhile;
        ASSERT_TRUE(Manager().PopModal("order"));
        // Only the second case still has okDialog open, so the result is not checked.
        Manager().PopModal("okDialog");
    }
    // The windows go before the display they were drawn with is closed. TearDown's own
    // DestroyInstance then finds no manager left.
    TWindowManager::DestroyInstance();
    TDisplay::GetInstance()->Close();
}
