#include "framework/platform/SdlEventTranslator.h"

#include "framework/platform/TypedText.h"

#include <SDL.h>

#include <optional>

namespace {
std::optional<int> keyCode(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE: return TEvent::kEscape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return TEvent::kEnter;
        case SDLK_BACKSPACE: return TEvent::kBackspace;
        case SDLK_TAB: return TEvent::kTab;
        case SDLK_DELETE: return TEvent::kDelete;
        case SDLK_LEFT: return TEvent::kLeft;
        case SDLK_RIGHT: return TEvent::kRight;
        case SDLK_UP: return TEvent::kUp;
        case SDLK_DOWN: return TEvent::kDown;
        case SDLK_HOME: return TEvent::kHome;
        case SDLK_END: return TEvent::kEnd;
        case SDLK_KP_0: return '0';
        default: break;
    }
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return '1' + (sym - SDLK_KP_1);
    // Printable keys arrive as their unshifted ASCII character.
    if (sym >= SDLK_SPACE && sym < SDLK_DELETE) return static_cast<int>(sym);
    return std::nullopt;
}

int modifierBits(Uint16 mod) {
    int bits = 0;
    if (mod & KMOD_SHIFT) bits |= TEvent::kShift;
    if (mod & KMOD_CTRL) bits |= TEvent::kControl;
    if (mod & KMOD_ALT) bits |= TEvent::kAlt;
    return bits;
}

std::optional<int> buttonKind(Uint8 button, bool down) {
    if (button == SDL_BUTTON_LEFT) return down ? TEvent::kMouseDown : TEvent::kMouseUp;
    if (button == SDL_BUTTON_RIGHT) return down ? TEvent::kRightMouseDown : TEvent::kRightMouseUp;
    return std::nullopt;
}

TEvent make(int kind, int key = 0) {
    TEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}
}  // namespace

std::vector<TEvent> SdlEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return {make(TEvent::kQuit)};
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return {make(TEvent::kClose)};
                case SDL_WINDOWEVENT_FOCUS_LOST: return {make(TEvent::kFocus, 0)};
                case SDL_WINDOWEVENT_FOCUS_GAINED: return {make(TEvent::kFocus, 1)};
                default: return {};
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = keyCode(event.key.keysym.sym);
            if (!key) return {};
            TEvent translated = make(event.type == SDL_KEYDOWN ? TEvent::kKeyDown : TEvent::kKeyUp, *key);
            translated.modifiers = modifierBits(event.key.keysym.mod);
            std::vector<TEvent> events = {translated};
            // Control-V types the clipboard's text after the key itself.
            if (event.type == SDL_KEYDOWN && (*key == 'v' || *key == 'V') && (translated.modifiers & TEvent::kControl)) {
                if (char* clipboard = SDL_GetClipboardText()) {
                    for (auto& typed : TypedTextEvents(PastedText(clipboard))) events.push_back(std::move(typed));
                    SDL_free(clipboard);
                }
            }
            return events;
        }
        case SDL_TEXTINPUT: return TypedTextEvents(event.text.text);
        case SDL_MOUSEMOTION: {
            mouse_ = TPoint(event.motion.x, event.motion.y);
            TEvent translated = make(TEvent::kMouseMove);
            translated.point = mouse_;
            return {translated};
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto kind = buttonKind(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            if (!kind) return {};
            mouse_ = TPoint(event.button.x, event.button.y);
            TEvent translated = make(*kind);
            translated.point = mouse_;
            translated.modifiers = modifierBits(static_cast<Uint16>(SDL_GetModState()));
            return {translated};
        }
        case SDL_MOUSEWHEEL: {
            const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (steps == 0) return {};
            TEvent translated = make(TEvent::kMouseWheel, steps);
            translated.point = mouse_;
            return {translated};
        }
        default: return {};
    }
}
