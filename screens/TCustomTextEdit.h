#pragma once
// The name box of the name-entry dialog: a text edit that may start with a
// prompt text (removed by the first click or key), plays a typing sound for
// every typed character, and shows a companion window of its dialog (the OK
// button) only while it holds text.
//
// Style keys besides TTextEdit's: "clearinitial" (the style's text is a
// prompt), "enablewindow" (the companion's name), "maxbytes" (the most bytes
// of UTF-8 the text may take; 0 for no limit).
#include "framework/core/Random.h"
#include "framework/audio/AssetMap.h"
#include "framework/window/TextEdit.h"
#include "framework/window/WindowClass.h"

class TCustomTextEdit : public TTextEdit {
public:
    WINDOW_CLASS(TCustomTextEdit, TTextEdit)

    TCustomTextEdit();
    void Init(TWindowStyle& style) override;
    bool OnMouseUp(const TPoint& point) override;
    bool KeyHit(eKeyType type, char ch) override;

    bool IsPromptCleared() const { return promptCleared_; }

private:
    void ClearPrompt();
    bool FitsByteLimit(std::size_t added) const;
    void PlayTypingSound();
    void ShowCompanion(bool shown);

    bool promptCleared_ = true;
    str enableWindow_;
    std::size_t maxBytes_ = 0;
    TAssetMap sounds_;
    TRandom random_;
};
