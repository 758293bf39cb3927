#pragma once
// A plain notice over the whole screen: one text and one button, built
// without any screen script or picture, so that it shows even when the
// game's scripts or pictures are broken.
#include "framework/core/Str.h"

#include <functional>

namespace notice_screen {
constexpr const char* kName = "notice";
constexpr const char* kText = "noticetext";
constexpr const char* kButton = "noticeok";

// Opens the notice over the top screen. The button (or Enter or Escape)
// closes it, then runs `onClose`.
void Show(const str& text, const str& buttonLabel, std::function<void()> onClose = {});
// The string table's text for id (with %1 replaced by argument), or the
// English fallback when the tables themselves could not be read: a notice
// must be readable whatever broke.
str TableText(const str& id, const char* fallback, const str& argument = "");
}  // namespace notice_screen
