#pragma once
// A sound name as the game writes it: a data-folder file, optionally followed
// by "?group=N" which sets the sound's volume type (overriding the type the
// caller passed), e.g. "HiddenObject/Audio/sfx/sfx_typing_01.ogg?group=1000".
#include "framework/core/Str.h"

struct SoundName {
    str file;        // the part before '?'
    int type = 0;    // the caller's type, or the "group" value when given

    static SoundName Parse(const str& name, int defaultType);
};
