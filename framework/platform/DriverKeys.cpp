/*
 * Translates a key name and an optional modifier into a key press, and that press into input
 * events. Parsing settles the key code, the modifier bits and the typed text together, so the
 * event builders only copy them. Press and release are built separately, which leaves the time
 * between them to the caller.
 */
#include "framework/platform/DriverKeys.h"

#include "framework/platform/TypedText.h"

#include <cctype>
#include <map>

namespace {
const std::map<std::string, int>& namedKeys() {
    static const std::map<std::string, int> keys = {
        {"escape", TEvent::kEscape}, {"enter", TEvent::kEnter},   {"backspace", TEvent::kBackspace},
        {"space", TEvent::kSpace},   {"tab", TEvent::kTab},       {"delete", TEvent::kDelete},
        {"left", TEvent::kLeft},     {"right", TEvent::kRight},   {"up", TEvent::kUp},
        {"down", TEvent::kDown},     {"home", TEvent::kHome},     {"end", TEvent::kEnd},
    };
    return keys;
}

// An empty name means no modifier and gives 0, while nothing is returned for an unknown one. Only
// one modifier can be named at a time.
std::optional<int> modifierBits(const std::string& modifier) {
    if (modifier.empty()) return 0;
    if (modifier == "ctrl") return TEvent::kControl;
    if (modifier == "shift") return TEvent::kShift;
    if (modifier == "alt") return TEvent::kAlt;
    return std::nullopt;
}
}  // namespace

std::optional<DriverKeyPress> ParseDriverKey(const std::string& name, const std::string& modifier) {
    const auto modifiers = modifierBits(modifier);
    if (!modifiers) return std::nullopt;
    DriverKeyPress press;
    press.modifiers = *modifiers;
    // With control or alt held, a press types no text; shift does not prevent it.
    const bool typesText = (press.modifiers & (TEvent::kControl | TEvent::kAlt)) == 0;

    if (const auto found = namedKeys().find(name); found != namedKeys().end()) {
        press.key = found->second;
        // Space is the one named key that also types a character.
        if (press.key == TEvent::kSpace && typesText) press.text.assign(1, ' ');
        return press;
    }
    // The cast matters because isalnum is undefined for negative char values.
    if (name.size() != 1 || !std::isalnum(static_cast<unsigned char>(name[0]))) return std::nullopt;

    const char c = name[0];
    // Keys are named by their unshifted character, as the keyboard labels
    // them to the program; the typed text keeps the case.
    press.key = std::tolower(static_cast<unsigned char>(c));
    // An upper-case letter implies shift: "A" gives key 'a' with the shift bit and the text "A".
    // With "ctrl" it gives control and shift but no text.
    if (std::isupper(static_cast<unsigned char>(c))) press.modifiers |= TEvent::kShift;
    if (typesText) press.text = std::string(1, c);
    return press;
}

// The key-down event comes first and the typed text follows it; a press without text should add
// nothing more.
std::vector<TEvent> KeyPressEvents(const DriverKeyPress& press) {
    std::vector<TEvent> events;
    TEvent down;
    down.kind = TEvent::kKeyDown;
    down.key = press.key;
    down.modifiers = press.modifiers;
    events.push_back(down);
    for (auto& typed : TypedTextEvents(press.text)) events.push_back(std::move(typed));
    return events;
}

// Carries the same key and modifiers as the press, so that the two can be matched.
TEvent KeyReleaseEvent(const DriverKeyPress& press) {
    TEvent up;
    up.kind = TEvent::kKeyUp;
    up.key = press.key;
    up.modifiers = press.modifiers;
    return up;
}
