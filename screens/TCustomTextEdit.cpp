/*
 * Wraps the base text edit's key handling with a byte limit, a random typing sound and a companion
 * window whose visibility follows the text. Init reads the style keys before the base sets itself
 * up; after that each key passes through KeyHit, which drops a waiting prompt first, then lets the
 * base judge or apply the key, and only on success plays the sound and updates the companion.
 */
#include "screens/TCustomTextEdit.h"

#include "framework/core/Event.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <algorithm>

namespace {
const char* const kTypingSound = "HiddenObject/Audio/sfx/sfx_typing_%02d.ogg?group=1000";
constexpr int kTypingSounds = 4;
}  // namespace

TCustomTextEdit::TCustomTextEdit() {
    std::vector<str> names;
    for (int k = 1; k <= kTypingSounds; ++k) names.push_back(str::format(kTypingSound, k));
    sounds_.AddAssets(names);
}

void TCustomTextEdit::Init(TWindowStyle& style) {
    // The flag is stored inverted: without the style key the text counts as real from the start,
    // and no click or key wipes it.
    promptCleared_ = !style.GetBool("clearinitial");
    enableWindow_ = style.GetString("enablewindow");
    // A negative limit is raised to 0 before the cast; -1 would otherwise turn into a huge
    // unsigned number.
    maxBytes_ = static_cast<std::size_t>(std::max(0, style.GetInt("maxbytes")));
    TTextEdit::Init(style);
}

void TCustomTextEdit::ClearPrompt() {
    promptCleared_ = true;
    SetText("");
}

bool TCustomTextEdit::OnMouseUp(const TPoint& point) {
    if (!promptCleared_) {
        ClearPrompt();
        return true;
    }
    return TText::OnMouseUp(point);
}

bool TCustomTextEdit::FitsByteLimit(std::size_t added) const {
    return maxBytes_ == 0 || GetText().length() + added <= maxBytes_;
}

// The base box edits the text inside KeyHit, so the companion follows the
// text as it stands once the key has been handled.
bool TCustomTextEdit::KeyHit(eKeyType type, char ch) {
    if (!promptCleared_) ClearPrompt();
    switch (type) {
        case kCharKey:
            // The limit is tested before the base runs, because the base inserts this character
            // itself. With a limit of 10 and 10 bytes held, the key is refused and the text stays
            // untouched.
            if (!FitsByteLimit(1) || !TTextEdit::KeyHit(type, ch)) return false;
            PlayTypingSound();
            ShowCompanion(!GetText().empty());
            return true;
        case kTextKey:
            // The base only checks that the waiting character fits; the box
            // inserts it once this returns true.
            if (!TTextEdit::KeyHit(type, ch) || !FitsByteLimit(GetPendingText().length())) return false;
            PlayTypingSound();
            // The text does not hold the new character yet, so testing it for emptiness here would
            // hide the companion on the first one.
            ShowCompanion(true);
            return true;
        default:
            if (!TTextEdit::KeyHit(type, ch)) return false;
            if (type == kEraseKey) ShowCompanion(!GetText().empty());
            return true;
    }
}

void TCustomTextEdit::PlayTypingSound() {
    // The draw is scaled to the file numbers, which start at 1: 0.5 gives 1 + 2 = 3. The formatted
    // name must match one the constructor registered.
    const int k = 1 + static_cast<int>(random_.RandDouble() * kTypingSounds);
    sounds_.GetSound(str::format(kTypingSound, k))->Play(false);
}

void TCustomTextEdit::ShowCompanion(bool shown) {
    if (enableWindow_.empty()) return;
    TModalWindow* modal = FindParentModal();
    TWindow* companion = modal ? modal->GetChildWindow(enableWindow_, -1) : nullptr;
    if (!companion) return;
    const unsigned flags = companion->GetFlags();
    // Only the visibility bit changes; the companion's other flags are kept.
    companion->SetFlags(shown ? flags | kVisible : flags & ~kVisible);
    TWindowManager::GetInstance()->InvalidateScreen();
}
