/*
 * Turns the settings file's text into one of the four ways to show a found name. One table serves
 * both the lookup and the test for a known name, so a new effect needs an entry there and a
 * mention in the warning.
 */
#include "hiddenobject/TextEffects.h"

#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"

#include <cstring>

namespace {
struct Named {
    const char* name;
    TextEffects effect;
};
// In the order the names are compared.
const Named kEffects[] = {
    {"SHRINK_TEXT_ON", SHRINK_TEXT_ON},
    {"SHRINK_TEXT_OFF", SHRINK_TEXT_OFF},
    {"COLOR_TEXT_EFFECT", COLOR_TEXT_EFFECT},
    {"STRIKE_TEXT_EFFECT", STRIKE_TEXT_EFFECT},
};

// Needed beside the lookup, which answers strike both for strike's own name and for an unknown
// one: only this tells "strike_text_effect", a wrong spelling, from the real name.
bool isKnown(const char* name) {
    for (const Named& entry : kEffects) {
        if (std::strcmp(entry.name, name) == 0) return true;
    }
    return false;
}
}  // namespace

TextEffects TextEffectFromName(const char* name) {
    for (const Named& entry : kEffects) {
        if (std::strcmp(entry.name, name) == 0) return entry.effect;
    }
    return STRIKE_TEXT_EFFECT;
}

TextEffects ReadTextEffects() {
    TXmlNode document;
    document.ParseFile("settings.xml");
    // A document with nothing in it takes the default without a warning.
    if (!document.HasChildren()) return STRIKE_TEXT_EFFECT;
    const str value = document.GetChild("settings").GetChildContent("TextEffects");
    if (!isKnown(value.c_str())) {
        Warn("settings.xml: TextEffects \"" + value +
             "\" is none of SHRINK_TEXT_ON, SHRINK_TEXT_OFF, COLOR_TEXT_EFFECT, STRIKE_TEXT_EFFECT; striking found "
             "names through");
    }
    return TextEffectFromName(value.c_str());
}
