/*
 * Maps one SDL event to zero or more framework events, reducing keyboard, mouse and controller
 * input to the same TEvent form. Translate picks the case by event type, and small lookup helpers
 * return nullopt for input without a counterpart, which is then dropped. Between calls it
 * remembers the mouse position, the open controllers, and the position and held arrow of each
 * stick axis, so events must be fed in the order they arrived. There is one set of stick state for
 * all controllers.
 */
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
        // SDL numbers keypad 1 to 9 in a row and puts 0 after 9, so zero needs its own case while
        // the range test below covers the others.
        case SDLK_KP_0: return '0';
        default: break;
    }
    // Keypad 7 lies six past SDLK_KP_1 and gives '1' + 6, which is '7'.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return '1' + (sym - SDLK_KP_1);
    // Printable keys arrive as their unshifted ASCII character.
    if (sym >= SDLK_SPACE && sym < SDLK_DELETE) return static_cast<int>(sym);
    return std::nullopt;
}

int modifierBits(Uint16 mod) {
    int bits = 0;
    // Each KMOD mask covers the left and the right key, so either one sets the bit.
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

// The key field also carries values that are not keys: 1 or 0 for focus, the step count for the
// wheel.
TEvent make(int kind, int key = 0) {
    TEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

std::optional<int> padKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return TEvent::kEnter;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: return TEvent::kEscape;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return TEvent::kLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return TEvent::kRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return TEvent::kUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return TEvent::kDown;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 'h';
        default: return std::nullopt;
    }
}

TEvent padKeyEvent(bool down, int key, int modifiers) {
    TEvent event = make(down ? TEvent::kKeyDown : TEvent::kKeyUp, key);
    event.modifiers = modifiers;
    return event;
}
}  // namespace

SdlEventTranslator::~SdlEventTranslator() {
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

// The stick as an arrow key: pressed past half way, released under a third,
// so that a stick resting near the threshold does not chatter.
std::vector<TEvent> SdlEventTranslator::StickMoved(int axis, int value) {
    std::vector<TEvent> events;
    // Full left, -32768, gives -1000; full right, 32767, gives 999 because the division truncates.
    const int thousandths = value * 1000 / 32768;
    // Stored before the event is made, so that its point holds the new value of this axis beside
    // the last known value of the other.
    stick_[axis] = thousandths;
    TEvent moved = make(TEvent::kPadStick);
    moved.point = TPoint(stick_[0], stick_[1]);
    events.push_back(moved);
    const int negative = axis == 0 ? TEvent::kLeft : TEvent::kUp;
    const int positive = axis == 0 ? TEvent::kRight : TEvent::kDown;
    // Starting from the held key makes the band between the thresholds change nothing. A value of
    // 14000 gives 427: that keeps a held Right down, but does not press it from rest.
    int wanted = stickKey_[axis];
    if (thousandths > 500) wanted = positive;
    if (thousandths < -500) wanted = negative;
    if (thousandths > -333 && thousandths < 333) wanted = 0;
    if (wanted != stickKey_[axis]) {
        const int modifiers = TEvent::kPad | TEvent::kStick;
        // A swing straight across releases the old arrow before pressing the new one, so an axis
        // never holds two. With Right held, -20000 gives -610 and yields Right up, then Left down.
        if (stickKey_[axis]) events.push_back(padKeyEvent(false, stickKey_[axis], modifiers));
        if (wanted) events.push_back(padKeyEvent(true, wanted, modifiers));
        stickKey_[axis] = wanted;
    }
    return events;
}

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
            // SDL repeats a held key as further SDL_KEYDOWN events, and these pass through as
            // key-downs too.
            TEvent translated = make(event.type == SDL_KEYDOWN ? TEvent::kKeyDown : TEvent::kKeyUp, *key);
            translated.modifiers = modifierBits(event.key.keysym.mod);
            std::vector<TEvent> events = {translated};
            // Control-V types the clipboard's text after the key itself.
            if (event.type == SDL_KEYDOWN && (*key == 'v' || *key == 'V') && (translated.modifiers & TEvent::kControl)) {
                // SDL allocates the clipboard text, so it has to go back through SDL_free, and
                // only after the loop has read it.
                if (char* clipboard = SDL_GetClipboardText()) {
                    for (auto& typed : TypedTextEvents(PastedText(clipboard))) events.push_back(std::move(typed));
                    SDL_free(clipboard);
                }
            }
            return events;
        }
        // Text has its own SDL event with layout and shift applied. Typing a capital A gives a key
        // event for 'a' with kShift and, separately, the typed text.
        case SDL_TEXTINPUT: return TypedTextEvents(event.text.text);
        case SDL_MOUSEMOTION: {
            mouse_ = TPoint(event.motion.x, event.motion.y);
            TEvent translated = make(TEvent::kMouseMove);
            translated.point = mouse_;
            return {translated};
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Tested first, so that an ignored button, such as the middle one, leaves mouse_ as it
            // was.
            const auto kind = buttonKind(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            if (!kind) return {};
            mouse_ = TPoint(event.button.x, event.button.y);
            TEvent translated = make(*kind);
            translated.point = mouse_;
            // SDL's mouse button event has no modifier field, so the current keyboard state is
            // asked instead.
            translated.modifiers = modifierBits(static_cast<Uint16>(SDL_GetModState()));
            return {translated};
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed values; negating them gives one wheel direction the
            // same sign either way. Horizontal scrolling alone has y 0 and yields no event.
            const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (steps == 0) return {};
            TEvent translated = make(TEvent::kMouseWheel, steps);
            translated.point = mouse_;
            return {translated};
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but on removal it is the joystick's instance id. The
            // map is therefore keyed by the instance id, fetched once the controller is open.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                if (controllers_.count(id)) {
                    // Opening a controller that is already open raises SDL's reference count, so
                    // this close gives back just the extra reference.
                    SDL_GameControllerClose(controller);
                } else {
                    controllers_[id] = controller;
                }
            }
            return {};
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto found = controllers_.find(event.cdevice.which);
            if (found == controllers_.end()) return {};
            SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
            controllers_.erase(found);
            // A stick held over as the pad went lets go.
            std::vector<TEvent> events = StickMoved(0, 0);
            // Each call also yields a kPadStick event, so a removal reports the centred stick even
            // when no arrow was held.
            for (auto& released : StickMoved(1, 0)) events.push_back(std::move(released));
            return events;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto key = padKey(event.cbutton.button);
            if (!key) return {};
            return {padKeyEvent(event.type == SDL_CONTROLLERBUTTONDOWN, *key, TEvent::kPad)};
        }
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) return StickMoved(0, event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) return StickMoved(1, event.caxis.value);
            // The right stick and the triggers are axes as well, and give no event.
            return {};
        default: return {};
    }
}
