#pragma once
// Typed text as events: one kChar event per UTF-8 character, carrying the
// character and, for ASCII, its code in the key field. A broken byte
// sequence gives its bytes one by one.
#include "framework/core/Event.h"

#include <string>
#include <vector>

std::vector<std::string> SplitUtf8Characters(const std::string& text);
std::vector<TEvent> TypedTextEvents(const std::string& text);

// What a paste types: the clipboard's first line without control characters,
// so a paste can never press Enter, Tab or Escape in a text box.
std::string PastedText(const std::string& clipboard);
