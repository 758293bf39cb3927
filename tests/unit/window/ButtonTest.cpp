/*
 * Drives real buttons through the window manager with made-up mouse events and checks what comes
 * out: commands run, messages heard by the parent modal, and the on, pressed and highlighted
 * states. The fixture pushes one 800 x 600 modal that records messages, Add stacks buttons on it
 * in rows, and Click sends a press and a release at one point. The modal sits at (0, 0), so a
 * button's rectangle is also its place on the screen.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"
#include "framework/window/Message.h"
#include "framework/window/WindowStyle.h"

namespace {
TEvent mouse(int kind, int x, int y) {
    TEvent event;
    event.kind = kind;
    event.point = TPoint(x, y);
    return event;
}

// Collects the messages its children send.
class Listener : public TModalWindow {
public:
    bool OnMessage(TMessage* message) override {
        heard.push_back(message->windowName.std());
        return true;
    }
    std::vector<std::string> heard;
};

class ButtonTest : public WindowTest {
protected:
    void SetUp() override {
        // The base SetUp has to come first: it destroys the window manager, so a modal pushed
        // before it would not be on the manager the test uses.
        WindowTest::SetUp();
        screen_ = new Listener;
        screen_->SetWindowPos(TRect(0, 0, 800, 600));
        Manager().PushModal(screen_);
    }
    TButton* Add(const char* name, const char* kind, int row, const char* group = "") {
        // Row n covers y from 50n to 50n + 40, with a 10-pixel gap below. Row 1 is 50 to 90, so a
        // click at (50, 70) lands on it.
        auto* button = AddChild<TButton>(screen_, name, TRect(0, row * 50, 100, row * 50 + 40));
        TWindowStyle style;
        style.SetString("kind", kind);
        style.SetString("group", group);
        button->Init(style);
        return button;
    }
    void Click(int x, int y) {
        Manager().HandleEvent(mouse(TEvent::kMouseDown, x, y));
        Manager().HandleEvent(mouse(TEvent::kMouseUp, x, y));
    }
    Listener* screen_ = nullptr;
};
}  // namespace

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheButton) {
    TButton* push = Add("push", "push", 0);
    int commands = 0;
    push->SetCommand([&] { ++commands; });
    Click(50, 20);
    EXPECT_EQ(commands, 1);
    // The whole list is compared, so the click must have sent one message and no more.
    EXPECT_EQ(screen_->heard, std::vector<std::string>{"push"});
    EXPECT_FALSE(push->IsOn());

    Manager().HandleEvent(mouse(TEvent::kMouseDown, 50, 20));
    EXPECT_TRUE(push->IsPressed());
    Manager().HandleEvent(mouse(TEvent::kMouseUp, 300, 300));  // released elsewhere
    EXPECT_FALSE(push->IsPressed());
    EXPECT_EQ(commands, 1);

    push->SetEnabled(false);
    Click(50, 20);
    EXPECT_EQ(commands, 1);
}

TEST_F(ButtonTest, ToggleFlipsAndSetOnRunsNoCommand) {
    TButton* toggle = Add("fullscreen", "toggle", 0);
    int commands = 0;
    toggle->SetCommand([&] { ++commands; });
    Click(50, 20);
    EXPECT_TRUE(toggle->IsOn());
    Click(50, 20);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetOn(true);
    EXPECT_TRUE(toggle->IsOn());
    // The two clicks account for both runs, so SetOn changed the state without adding a third.
    EXPECT_EQ(commands, 2);
}

TEST_F(ButtonTest, RadioButtonsOfAGroupExcludeEachOther) {
    TButton* a = Add("button0", "radio", 0, "players");
    TButton* b = Add("button1", "radio", 1, "players");
    TButton* loner = Add("other", "radio", 2, "other");
    // Its group differs from the pair's, so it has to stay on through everything done to them.
    loner->SetOn(true);

    Click(50, 20);
    EXPECT_TRUE(a->IsOn());
    Click(50, 70);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Click(50, 70);  // a radio button stays on when clicked again
    EXPECT_TRUE(b->IsOn());
    a->SetOn(true);
    EXPECT_FALSE(b->IsOn());
    EXPECT_TRUE(loner->IsOn());
}

TEST_F(ButtonTest, HighlightedWhileTheMouseIsOverIt) {
    TButton* go = Add("go", "push", 0);
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 50, 20));
    EXPECT_TRUE(go->IsHighlighted());
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 50, 400));
    EXPECT_FALSE(go->IsHighlighted());
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 50, 20));
    // No mouse event follows the push, so the highlight has to go as part of the push itself.
    Manager().PushModal(MakeModal("dialog"));  // a dialog over it takes the mouse
    EXPECT_FALSE(go->IsHighlighted());
}
