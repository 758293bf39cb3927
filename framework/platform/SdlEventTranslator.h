#pragma once
// Turns SDL's input events into the framework's TEvent. Mouse positions are
// already logical 800 x 600 coordinates: the display's renderer has a logical
// size, and SDL maps the window's coordinates to it.
//
// Game controllers (SDL's game-controller interface) are opened as they are
// attached, at start or later, and closed as they go. Their buttons arrive
// as keys with TEvent::kPad: the d-pad as the arrow keys, A as Enter, B and
// Start as Escape, the right shoulder as "h" (a hint). The left stick
// arrives as kPadStick events and, past half way, as arrow keys with kStick.
#include "framework/core/Event.h"

#include <map>
#include <vector>

union SDL_Event;

class SdlEventTranslator {
public:
    // None, one, or (typed text) several events.
    std::vector<TEvent> Translate(const SDL_Event& event);

    ~SdlEventTranslator();

private:
    std::vector<TEvent> StickMoved(int axis, int value);

    TPoint mouse_;  // the last position, for wheel events
    std::map<int, void*> controllers_;  // SDL_GameController by joystick instance id
    int stick_[2] = {0, 0};             // thousandths
    int stickKey_[2] = {0, 0};          // the arrow key each axis holds down, or 0
};
