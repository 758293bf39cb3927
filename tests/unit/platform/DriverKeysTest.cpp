/*
 * Checks how key names in driver scripts become key events. A name and a modifier are parsed into
 * a key code, modifier bits and typed text, or refused. The parsed press is then turned into the
 * events that the game receives.
 */
#include "framework/platform/DriverKeys.h"

#include <gtest/gtest.h>

TEST(DriverKeys, NamesGiveKeyCodesAndTypedText) {
    struct Case {
        std::string name, modifier;
        int key, modifiers;
        std::string text;
    };
    // A capital gives the small letter's key code plus shift, so "Z" is 'z' with the text "Z".
    // With ctrl or alt held nothing is typed, so the text is empty.
    const std::vector<Case> cases = {
        {"escape", "", TEvent::kEscape, 0, ""},
        {"enter", "", TEvent::kEnter, 0, ""},
        {"backspace", "", TEvent::kBackspace, 0, ""},
        {"space", "", TEvent::kSpace, 0, " "},
        {"a", "", 'a', 0, "a"},
        {"Z", "", 'z', TEvent::kShift, "Z"},
        {"7", "", '7', 0, "7"},
        {"v", "ctrl", 'v', TEvent::kControl, ""},
        {"V", "ctrl", 'v', TEvent::kControl | TEvent::kShift, ""},
        {"space", "ctrl", TEvent::kSpace, TEvent::kControl, ""},
        {"x", "alt", 'x', TEvent::kAlt, ""},
        {"left", "", TEvent::kLeft, 0, ""},
    };
    for (const auto& c : cases) {
        const auto press = ParseDriverKey(c.name, c.modifier);
        ASSERT_TRUE(press) << c.name;
        EXPECT_EQ(press->key, c.key) << c.name;
        EXPECT_EQ(press->modifiers, c.modifiers) << c.name;
        EXPECT_EQ(press->text, c.text) << c.name;
    }
}

TEST(DriverKeys, UnknownNamesAndModifiersAreRefused) {
    // Names are matched with their case: "escape" and "ctrl" are known, but "Escape" and "CTRL"
    // are not.
    for (const auto& [name, modifier] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"ab", ""}, {"!", ""}, {"Escape", ""}, {"a", "meta"}, {"a", "CTRL"}}) {
        EXPECT_FALSE(ParseDriverKey(name, modifier)) << name << " " << modifier;
    }
}

TEST(DriverKeys, PressSendsKeyDownThenTextReleaseSendsKeyUp) {
    const auto press = *ParseDriverKey("q", "");
    const auto events = KeyPressEvents(press);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, TEvent::kKeyDown);
    EXPECT_EQ(events[0].key, 'q');
    EXPECT_EQ(events[1].kind, TEvent::kChar);
    EXPECT_EQ(events[1].text, "q");
    EXPECT_EQ(events[1].key, 'q');
    const TEvent up = KeyReleaseEvent(press);
    EXPECT_EQ(up.kind, TEvent::kKeyUp);
    EXPECT_EQ(up.key, 'q');

    // Ctrl+V types no text, so there is a key down and no character event after it.
    EXPECT_EQ(KeyPressEvents(*ParseDriverKey("v", "ctrl")).size(), 1u);
}
