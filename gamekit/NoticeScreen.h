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
}  // namespace notice_screen
