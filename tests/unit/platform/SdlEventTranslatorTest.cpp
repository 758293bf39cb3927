/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks the framework events that come
 * back. Two helpers fill in key and window events; the mouse and text tests build theirs inline.
 * Translate returns a list, since one SDL event can yield none, one or several results. The
 * translator remembers the pointer between calls, so the order of calls in the mouse test matters.
 */
#include "framework/platform/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {
SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event windowEvent(Uint8 which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    return event;
}
}  // namespace

TEST(SdlEventTranslator, KeysBecomeFrameworkKeyCodes) {
    // Different keys may share one code: SDLK_7 and SDLK_KP_7 both give '7', and both Enter keys
    // give kEnter.
    const std::vector<std::pair<SDL_Keycode, int>> cases = {
        {SDLK_ESCAPE, TEvent::kEscape}, {SDLK_RETURN, TEvent::kEnter}, {SDLK_KP_ENTER, TEvent::kEnter},
        {SDLK_BACKSPACE, TEvent::kBackspace}, {SDLK_LEFT, TEvent::kLeft}, {SDLK_DELETE, TEvent::kDelete},
        {SDLK_v, 'v'}, {SDLK_7, '7'}, {SDLK_KP_7, '7'}, {SDLK_SPACE, ' '},
    };
    SdlEventTranslator translator;
    for (const auto& [sym, key] : cases) {
        const auto events = translator.Translate(keyEvent(SDL_KEYDOWN, sym));
        // ASSERT, not EXPECT, because the lines below index events[0], which an empty list does
        // not have.
        ASSERT_EQ(events.size(), 1u) << sym;
        EXPECT_EQ(events[0].kind, TEvent::kKeyDown);
        EXPECT_EQ(events[0].key, key) << sym;
    }
    // A function key and a modifier pressed alone yield no event at all, rather than one with a
    // zero key.
    EXPECT_TRUE(translator.Translate(keyEvent(SDL_KEYDOWN, SDLK_F1)).empty());
    EXPECT_TRUE(translator.Translate(keyEvent(SDL_KEYDOWN, SDLK_LCTRL)).empty());
}

TEST(SdlEventTranslator, ControlKeyIsModifierTwo) {
    SdlEventTranslator translator;
    const auto down = translator.Translate(keyEvent(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL));
    ASSERT_EQ(down.size(), 1u);
    // The plain 2 pins the number itself; comparing with a named constant would still pass if its
    // value changed.
    EXPECT_EQ(down[0].modifiers, 2);
    const auto up = translator.Translate(keyEvent(SDL_KEYUP, SDLK_v, KMOD_RSHIFT));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, TEvent::kKeyUp);
    EXPECT_EQ(up[0].modifiers, TEvent::kShift);
}

TEST(SdlEventTranslator, WindowEventsBecomeCloseAndFocus) {
    SdlEventTranslator translator;
    const std::vector<std::pair<Uint8, std::pair<int, int>>> cases = {
        {SDL_WINDOWEVENT_CLOSE, {TEvent::kClose, 0}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {TEvent::kFocus, 0}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {TEvent::kFocus, 1}},
    };
    for (const auto& [which, expected] : cases) {
        const auto events = translator.Translate(windowEvent(which));
        ASSERT_EQ(events.size(), 1u);
        // For focus events the key field carries the state: 1 when gained, 0 when lost.
        EXPECT_EQ(std::make_pair(events[0].kind, events[0].key), expected);
    }
    EXPECT_TRUE(translator.Translate(windowEvent(SDL_WINDOWEVENT_MOVED)).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(translator.Translate(quit).at(0).kind, TEvent::kQuit);
}

TEST(SdlEventTranslator, MouseAndTypedText) {
    SdlEventTranslator translator;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 400;
    motion.motion.y = 300;
    EXPECT_EQ(translator.Translate(motion).at(0).point, TPoint(400, 300));

    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONUP;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 10;
    button.button.y = 20;
    const auto up = translator.Translate(button);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, TEvent::kRightMouseUp);
    EXPECT_EQ(up[0].point, TPoint(10, 20));
    button.button.button = SDL_BUTTON_MIDDLE;
    EXPECT_TRUE(translator.Translate(button).empty());

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    const auto scrolled = translator.Translate(wheel);
    ASSERT_EQ(scrolled.size(), 1u);
    EXPECT_EQ(scrolled[0].key, -2);
    // The wheel event was given no position. (10, 20) comes from the button events before it,
    // which replaced the (400, 300) of the motion.
    EXPECT_EQ(scrolled[0].point, TPoint(10, 20));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Three bytes but two characters: 'h', then a two-byte UTF-8 sequence that must stay whole in
    // the second event.
    std::strcpy(text.text.text, "h\xC3\xA9");
    const auto typed = translator.Translate(text);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[1].kind, TEvent::kChar);
    EXPECT_EQ(typed[1].text, "\xC3\xA9");
}
