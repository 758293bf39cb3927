/*
 * Exercises the ring that Tab and the arrow keys move over a dialog's controls, using real buttons
 * and a slider. The fixture lays out the controls and has each button's command add its name to
 * `pressed`. The tests send keys to the manager, then read the focused window, the ring window or
 * that log. While the ring is hidden, the first Tab or arrow only shows it, so a walk spends one
 * key before anything moves.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"
#include "framework/window/Slider.h"
#include "framework/window/WindowStyle.h"

#include <string>
#include <vector>

namespace {
TEvent key(int code, int modifiers = 0) {
    TEvent event;
    event.kind = TEvent::kKeyDown;
    event.key = code;
    event.modifiers = modifiers;
    return event;
}

TEvent mouseMove(int x, int y) {
    TEvent event;
    event.kind = TEvent::kMouseMove;
    event.point = TPoint(x, y);
    return event;
}

class FocusRing : public WindowTest {
protected:
    // Two rows: "a" "b" over "c", and a slider at the bottom.
    void SetUp() override {
        WindowTest::SetUp();
        dialog = MakeModal("dialog");
        Manager().PushModal(dialog);
        // The controls are added as c, b, a, slider, while by rows and from the left they read a,
        // b, c, slider. A walk in the order of adding would therefore fail the tests.
        c = AddChild<TButton>(dialog, "c", TRect(10, 60, 100, 90));
        b = AddChild<TButton>(dialog, "b", TRect(110, 10, 200, 40));
        a = AddChild<TButton>(dialog, "a", TRect(10, 10, 100, 40));
        slider = AddChild<TSlider>(dialog, "slider", TRect(10, 100, 200, 130));
        for (TButton* button : {a, b, c}) {
            // `button` is captured by value because the loop variable is gone by the time the
            // command runs.
            button->SetCommand([this, button] { pressed.push_back(button->GetName().std()); });
        }
    }
    // Gives an empty string when nothing has the focus, so a failed expectation shows up as a
    // mismatch and not as a null dereference.
    std::string Focus() { return Manager().GetFocusWindow() ? Manager().GetFocusWindow()->GetName().std() : ""; }

    TModalWindow* dialog = nullptr;
    TButton* a = nullptr;
    TButton* b = nullptr;
    TButton* c = nullptr;
    TSlider* slider = nullptr;
    std::vector<std::string> pressed;
};
}  // namespace

TEST_F(FocusRing, TabWalksTheControlsInReadingOrderAndShiftTabBack) {
    EXPECT_FALSE(Manager().IsRingShown());
    Manager().HandleEvent(key(TEvent::kTab));  // brings the ring up on the first control
    EXPECT_TRUE(Manager().IsRingShown());
    std::vector<std::string> visited = {Focus()};
    for (int i = 0; i < 4; ++i) {
        Manager().HandleEvent(key(TEvent::kTab));
        visited.push_back(Focus());
    }
    Manager().HandleEvent(key(TEvent::kTab, TEvent::kShift));
    visited.push_back(Focus());
    // After the first stop, four Tabs go to b, c, slider and round to a again. Shift+Tab from a
    // wraps the other way, to the slider.
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c", "slider", "a", "slider"}));
}

TEST_F(FocusRing, PassesOverHiddenDisabledAndStandInControls) {
    b->SetFlags(b->GetFlags() & ~TWindow::kVisible);
    c->SetEnabled(false);
    TWindowStyle standIn;
    // "greyed" is visible and enabled, so this style entry alone keeps it out of the stops.
    standIn.SetBool("keyfocus", false);
    auto* greyed = AddChild<TButton>(dialog, "greyed", TRect(110, 60, 200, 90));
    greyed->Init(standIn);
    std::vector<std::string> stops;
    for (TWindow* w : dialog->KeyStops()) stops.push_back(w->GetName().std());
    EXPECT_EQ(stops, (std::vector<std::string>{"a", "slider"}));
}

TEST_F(FocusRing, ArrowsMoveTheRingEnterPressesAndTheSliderTakesLeftAndRight) {
    Manager().HandleEvent(key(TEvent::kDown));  // up on "a"
    Manager().HandleEvent(key(TEvent::kRight));
    EXPECT_EQ(Focus(), "b");
    Manager().HandleEvent(key(TEvent::kEnter));
    // Back to "a", so that the Down after it starts directly above "c".
    Manager().HandleEvent(key(TEvent::kLeft));
    Manager().HandleEvent(key(TEvent::kDown));
    EXPECT_EQ(Focus(), "c");
    // Space presses the control under the ring just as Enter does, which is how "c" gets into the
    // log.
    Manager().HandleEvent(key(TEvent::kSpace));
    Manager().HandleEvent(key(TEvent::kDown));
    EXPECT_EQ(Focus(), "slider");
    // The slider keeps Left and Right for its own value, so the two keys change that and the ring
    // stays put.
    Manager().HandleEvent(key(TEvent::kRight));
    Manager().HandleEvent(key(TEvent::kRight));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.1f);
    EXPECT_EQ(Focus(), "slider");
    EXPECT_EQ(pressed, (std::vector<std::string>{"b", "c"}));
}

TEST_F(FocusRing, TheMouseHidesItAndAHiddenRingPressesNothing) {
    Manager().HandleEvent(key(TEvent::kTab));
    // The first Tab shows the ring on "a", the second moves it to "b".
    Manager().HandleEvent(key(TEvent::kTab));
    EXPECT_EQ(Manager().GetRingWindow(), b);
    Manager().HandleEvent(mouseMove(400, 400));
    EXPECT_FALSE(Manager().IsRingShown());
    EXPECT_EQ(Manager().GetRingWindow(), nullptr);
    // Enter does not bring the ring back either. If it did, the Tab below would move on to "c" and
    // not stay on "b".
    Manager().HandleEvent(key(TEvent::kEnter));
    EXPECT_TRUE(pressed.empty());
    // The next key brings it back where it was, without moving it.
    Manager().HandleEvent(key(TEvent::kTab));
    EXPECT_EQ(Manager().GetRingWindow(), b);
}

TEST_F(FocusRing, ANewDialogTakesTheRingOnItsEnterButtonWhenTheRingShows) {
    Manager().HandleEvent(key(TEvent::kTab));
    TModalWindow* question = MakeModal("question");
    auto* yes = AddChild<TButton>(question, "yes", TRect(300, 300, 400, 340));
    // "no" stands to the left of "yes" in the same row and would come first in reading order, so
    // it is the style's "enterbutton" that puts the ring on "yes".
    AddChild<TButton>(question, "no", TRect(200, 300, 290, 340));
    TWindowStyle style;
    style.SetString("enterbutton", "yes");
    question->PostChildrenInit(style);
    Manager().PushModal(question);
    Manager().Animate();
    EXPECT_EQ(Manager().GetRingWindow(), yes);
    Manager().PopModal(question);
    Manager().Animate();
    // The first dialog gets the ring back on the control it had reached before the question came
    // up.
    EXPECT_EQ(Manager().GetRingWindow(), a);
}
