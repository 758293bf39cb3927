#pragma once
// The functions an effect script is written with: Vec2, fRange, Param,
// Effect{...} and the steerable parameters pPosition, pVelocity and pRadius,
// and the reading of what the script declared.
#include "framework/core/Str.h"
#include "framework/fx/EffectLayerSettings.h"
#include "framework/script/LuaRef.h"
#include "framework/script/Script.h"

#include <vector>

// Defines the API in the script's state. The returned reference is the list
// that Effect{...} appends its tables to.
TLuaRef InstallEffectScriptApi(TScript& script);

// The layers declared so far. Faults (unknown fields, values of the wrong
// kind) are reported on stderr naming `file`; the field keeps its default.
std::vector<EffectLayerSettings> ReadEffectLayers(TScript& script, const TLuaRef& layers, const str& file);

// Reads the current values of the layer's steerable parameters.
void RefreshEffectParams(EffectLayerSettings& layer, TScript& script, const str& file);
