#pragma once
// How the object list shows a found name: settings.xml's "TextEffects".
enum TextEffects {
    STRIKE_TEXT_EFFECT = 0,  // the name stays, struck through
    COLOR_TEXT_EFFECT = 1,   // the name turns red in its place
    SHRINK_TEXT_ON = 2,      // the name leaves; the rest close up
    SHRINK_TEXT_OFF = 3,     // the name leaves; the rest keep their places
};

// The effect named by a "TextEffects" text (case-sensitive); strike for any
// other text.
TextEffects TextEffectFromName(const char* name);
// settings.xml's choice; strike when the file has no content. A value that
// names no effect is reported on stderr and read as strike.
TextEffects ReadTextEffects();
