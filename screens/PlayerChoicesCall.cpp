/*
 * Builds the call text piece by piece: Ann and Bob give the table { 'Ann', 'Bob' }, and an empty
 * list gives {}.
 */
#include "screens/PlayerChoicesCall.h"

#include "gamekit/LuaText.h"

str PlayerChoicesCall(int current, int count, const std::vector<str>& names) {
    str table = "{";
    for (std::size_t i = 0; i < names.size(); ++i) {
        table += i == 0 ? " '" : ", '";
        table += EscapeLuaString(names[i]) + "'";
    }
    table += names.empty() ? "}" : " }";
    return str::format("UpdatePlayerChoices( %d, %d, %s )", current, count, table.c_str());
}
