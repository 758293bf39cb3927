#include "minigames/MastermindPulse.h"

namespace {
constexpr float kMsPerUnit = 2000;
constexpr float kTop = 1;
constexpr float kBottom = 0.3f;
}  // namespace

void SwingMastermindPulse(float& pulse, bool& rising, float deltaMs) {
    if (rising) {
        pulse += deltaMs / kMsPerUnit;
        if (pulse > kTop) rising = false;
    }
    // A pulse that has just turned falls in the same frame.
    if (!rising) {
        pulse -= deltaMs / kMsPerUnit;
        if (pulse < kBottom) rising = true;
    }
}
