#pragma once
// The language the current player reads the game in. Each player chooses
// one in the options (the "language" setting: an index into Languages());
// a player who never chose reads the system locale's language when it is
// French (LC_ALL, LC_MESSAGES, LANG: the first one set), otherwise
// settings.xml's Language.
#include "framework/core/Str.h"

#include <vector>

namespace player_language {
struct Language {
    const char* suffix;  // of the string table files: strings<suffix>.xml
    const char* name;    // as the options show it, in its own language
};
const std::vector<Language>& Languages();

// The index of the language a player who never chose reads.
int DefaultIndex();
// The current player's language index (the default without a player).
int CurrentIndex();
void StoreCurrentIndex(int index);
// Makes the current player's language the string table's and reloads the
// table; the screens opened from now on read it.
void Apply();
}  // namespace player_language
