#pragma once
// Turns SDL's input events into the framework's TEvent. Mouse positions are
// already logical 800 x 600 coordinates: the display's renderer has a logical
// size, and SDL maps the window's coordinates to it.
#include "framework/core/Event.h"

#include <vector>

union SDL_Event;

class SdlEventTranslator {
public:
    // None, one, or (typed text) several events.
    std::vector<TEvent> Translate(const SDL_Event& event);

private:
    TPoint mouse_;  // the last position, for wheel events
};
