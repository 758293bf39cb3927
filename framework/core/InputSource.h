#pragma once
// Whether the player's last input came from a game controller: the pad's
// buttons and stick set it, a mouse move, click or wheel and a key of the
// keyboard clear it. Texts that name controls read it to name the pad's.
#include "framework/core/Event.h"

namespace InputSource {
// Takes note of an event as it is delivered; true when it changed the state.
bool Note(const TEvent& event);
bool PadInUse();
}  // namespace InputSource
