#pragma once
// One live particle, positioned relative to the point its effect is drawn at.
#include "framework/core/Geometry.h"

struct Particle {
    TVec2 position;
    TVec2 velocity;
    float age = 0;       // seconds
    float life = 1;      // seconds
    float startSize = 16, endSize = 16;   // pixels
    float rotation = 0, spin = 0;         // degrees, degrees per second
    float twinkle = 0, phase = 0;         // flicker in Hz, its phase
};
