#pragma once
// A picture that zooms in over 0.2 s with its text (and an optional header)
// drawn on it with a drop shadow, scaled with it: retry offers, the rebus
// answer, the scene's hurry-up banner.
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
    void SetHeader(const str& text, int headerSize);
    void Show() { shown_ = true; }
    void Hide();
    bool IsShown() const { return shown_; }
    // True on the one tick at which the zoom completes.
    bool Tick(int ms);
    // The picture centred at (pictureX, pictureY) and the text with its
    // top-left at (textX, textY).
    void Draw(int textX, int textY, float pictureX, float pictureY, const str& text);
    // The picture, and the text's lines centred on it with their top at textY.
    void DrawCentred(int textY, float pictureX, float pictureY, const str& text);
    // The header's lines centred on the picture last drawn, their top at y.
    void DrawHeader(int y);

private:
    // Inside the panel picture's border.
    static constexpr int kTextWidth = 340;
    float Scale() const;
    void DrawPicture(float pictureX, float pictureY);
    void DrawShadowed(TTextGraphic* graphic, const str& text, int x, int y, int size);

    TTextGraphic* body_ = nullptr;
    TTextGraphic* centredBody_ = nullptr;
    TTextGraphic* headerText_ = nullptr;
    TVec2 pictureCentre_;
    TTextureRef picture_;
    float elapsed_ = 0;
    float duration_ = kZoomSeconds;
    bool shown_ = false;
    int bodySize_ = 0;
    str header_;
    int headerSize_ = 0;
};
