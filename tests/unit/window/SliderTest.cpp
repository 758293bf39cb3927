/*
 * Moves a slider first from code and then with mouse events sent through the window manager,
 * checking its value along the way. The slider's parent records the messages that reach it, so the
 * test can tell the silent changes made by SetValue from the reported ones made by the mouse.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Event.h"
#include "framework/window/Message.h"
#include "framework/window/Slider.h"

namespace {
class Options : public TWindow {
public:
    bool OnMessage(TMessage* message) override {
        messages.push_back(*message);
        return true;
    }
    std::vector<TMessage> messages;
};

TEvent mouse(int kind, int x, int y) {
    TEvent event;
    event.kind = kind;
    event.point = TPoint(x, y);
    return event;
}
}  // namespace

using Slider = WindowTest;

TEST_F(Slider, OnlyThePlayerMovingItSendsKind9) {
    TModalWindow* dialog = MakeModal("optionsmenu");
    Manager().PushModal(dialog);
    auto* options = AddChild<Options>(dialog, "options", TRect(0, 0, 800, 600));
    // 212 wide with a 12 pixel knob: 200 pixels of travel from x = 106.
    auto* slider = AddChild<TSlider>(options, "musiclevelslider", TRect(100, 100, 312, 120));

    slider->SetValue(0.75f, false);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    // A value above the range is clamped to 1, which also gives the press below something to
    // change.
    slider->SetValue(2, false);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
    EXPECT_TRUE(options->messages.empty());

    Manager().HandleEvent(mouse(TEvent::kMouseDown, 106, 110));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0);
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 156, 110));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 156, 300));  // same x: no change, no message
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 900, 300));  // dragged past the end
    Manager().HandleEvent(mouse(TEvent::kMouseUp, 900, 300));
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 106, 110));  // released: moving does nothing
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);

    // One message per change of value: 1 to 0 on the press, 0 to (156 - 106) / 200 = 0.25, then
    // 0.25 to 1 where the drag is clamped.
    ASSERT_EQ(options->messages.size(), 3u);
    for (const TMessage& message : options->messages) {
        EXPECT_EQ(message.kind, 9);
        EXPECT_EQ(message.windowName, "musiclevelslider");
        EXPECT_EQ(message.window, slider);
    }
}
