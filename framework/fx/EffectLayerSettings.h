#pragma once
// What one Effect{...} table of an effect script asks for (see the
// "Particle effects" section of data/README.md for each field).
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/fx/EffectSpread.h"
#include "framework/script/LuaRef.h"

#include <memory>
#include <vector>

// A setting holds its value; when the script gave a steerable parameter
// (pPosition, a Param(...)) it also keeps that parameter, whose value is read
// again whenever the game may have changed it.
template <class Spread>
struct EffectSetting {
    Spread value;
    std::shared_ptr<TLuaRef> param;
    bool reported = false;   // a bad parameter value is reported once
    EffectSetting() = default;
    EffectSetting(Spread initial) : value(initial) {}
};

struct EffectLayerSettings {
    std::vector<str> controls;        // globals: true starts the layer, false stops it
    str picture;                      // empty: the soft dot
    bool additive = true;
    bool radial = false;              // angles count from the outward direction
    std::vector<TColor> colors = {{1, 1, 1, 1}, {1, 1, 1, 0}};

    EffectSetting<NumberSpread> burst{0}, interval{0}, rate{0}, duration{0}, travel{1}, delay{0};
    EffectSetting<NumberSpread> radius{0}, speed{0}, angle{NumberSpread(0, 360)}, swirl{0};
    EffectSetting<NumberSpread> life{1}, size{16}, growth{1}, spin{0}, twinkle{0}, drag{0}, max{300};
    EffectSetting<VecSpread> position, velocity, gravity;
};
