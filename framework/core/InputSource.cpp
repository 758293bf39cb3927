/*
 * Folds the stream of input events into one flag shared by the whole program. Key events follow
 * their kPad bit, so a pad button sent as a key still counts as the pad.
 */
#include "framework/core/InputSource.h"

namespace {
bool padInUse = false;
}  // namespace

bool InputSource::Note(const TEvent& event) {
    bool pad = padInUse;
    switch (event.kind) {
        case TEvent::kPadStick: pad = true; break;
        case TEvent::kKeyDown:
        case TEvent::kKeyUp: pad = (event.modifiers & TEvent::kPad) != 0; break;
        case TEvent::kMouseMove:
        case TEvent::kMouseDown:
        case TEvent::kMouseUp:
        case TEvent::kRightMouseDown:
        case TEvent::kRightMouseUp:
        case TEvent::kMouseWheel: pad = false; break;
        // Events such as focus changes and typed text say nothing about the device, so the flag
        // stays.
        default: break;
    }
    const bool changed = pad != padInUse;
    padInUse = pad;
    return changed;
}

bool InputSource::PadInUse() { return padInUse; }
