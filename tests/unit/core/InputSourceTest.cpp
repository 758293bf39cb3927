// Whether the last input came from a game controller: the pad's buttons and
// stick say so, the mouse and the keyboard say otherwise, and the rest of the
// events leave it as it was.
#include "framework/core/InputSource.h"

#include <gtest/gtest.h>

namespace {
TEvent event(int kind, int modifiers = 0) {
    TEvent e;
    e.kind = kind;
    e.modifiers = modifiers;
    return e;
}
}  // namespace

TEST(InputSource, PadEventsSetItAndMouseOrKeysClearIt) {
    const struct {
        TEvent event;
        bool pad;
        const char* what;
    } steps[] = {
        {event(TEvent::kKeyDown), false, "a key"},
        {event(TEvent::kKeyDown, TEvent::kPad), true, "a pad's button"},
        {event(TEvent::kFocus), true, "focus leaves it"},
        {event(TEvent::kChar), true, "typed text leaves it"},
        {event(TEvent::kMouseMove), false, "a mouse move"},
        {event(TEvent::kPadStick), true, "the stick"},
        {event(TEvent::kMouseDown), false, "a click"},
        {event(TEvent::kKeyUp, TEvent::kPad | TEvent::kStick), true, "the stick as an arrow"},
        {event(TEvent::kMouseWheel), false, "the wheel"},
        {event(TEvent::kKeyUp, TEvent::kPad), true, "a pad's button let go"},
        {event(TEvent::kKeyUp, TEvent::kShift), false, "a key let go"},
    };
    InputSource::Note(event(TEvent::kMouseMove));
    bool before = false;
    for (const auto& step : steps) {
        EXPECT_EQ(InputSource::Note(step.event), step.pad != before) << step.what << ": whether it changed";
        EXPECT_EQ(InputSource::PadInUse(), step.pad) << step.what;
        before = step.pad;
    }
}
