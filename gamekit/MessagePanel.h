#pragma once
// A picture that zooms in over 0.2 s, then a text (and an optional header)
// drawn with a drop shadow: retry offers, the rebus answer, the scene's
// hurry-up banner.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

class MessagePanel {
public:
    static constexpr float kZoomSeconds = 0.2f;

    MessagePanel() = default;
    ~MessagePanel();
    MessagePanel(const MessagePanel&) = delete;
    MessagePanel& operator=(const MessagePanel&) = delete;

    void SetPicture(const str& picture, int bodySize);
    void SetHeader(const str& text, int flags, int headerSize);
    void Show() { shown_ = true; }
    void Hide();
    bool IsShown() const { return shown_; }
    // True on the one tick at which the zoom completes.
    bool Tick(int ms);
    void Draw(int textX, int textY, float pictureX, float pictureY, const str& text);
    void DrawHeader(int x, int y);

private:
    bool IsZoomed() const { return elapsed_ >= duration_; }
    void DrawShadowed(TTextGraphic* graphic, const str& text, int x, int y, int size);

    TTextGraphic* body_ = nullptr;
    TTextGraphic* headerText_ = nullptr;
    TTextureRef picture_;
    float elapsed_ = 0;
    float duration_ = kZoomSeconds;
    bool shown_ = false;
    int bodySize_ = 0;
    str header_;
    int headerSize_ = 0;
};
