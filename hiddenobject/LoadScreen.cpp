/*
 * Runs the loading display of a scene from Setup through a series of Step calls to Hide. Setup
 * picks the picture, logo place and bar height for this visit, Step moves the counter that both
 * the bar and the choice of text line depend on, and Draw composes the screen from that state.
 * Hide sets a flag that Setup does not clear, so a hidden screen stays hidden.
 */
#include "hiddenobject/LoadScreen.h"

#include "gamekit/GameFont.h"
#include "framework/data/StringTable.h"
#include "framework/render/Renderer.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"

namespace {
const TColor kTextColor(0.8f, 0.7764706f, 0.7176471f, 1);
constexpr int kTextSize = 32;
// The lines are centred across the screen, clear of the bar: the knob's glow
// reaches 60 pixels from the bar's middle.
constexpr int kScreenWidth = 800;
constexpr int kBelowBar = 62;
}  // namespace

LoadScreen::~LoadScreen() { Release(); }

void LoadScreen::Setup(int stepCount) {
    logo_ = TTexture::Get("HiddenObject/UI/Background/umbravalelogo");
    const float logoWidth = static_cast<float>(logo_->GetWidth());
    const float logoHeight = static_cast<float>(logo_->GetHeight());
    usesIntro_ = GameFlowController::Instance()->GetOccurrenceOfCurrent() % 2 == 1;
    str picture;
    if (usesIntro_) {
        picture = "HiddenObject/UI/Background/introscreen";
        // Puts the logo's top left corner at the screen's origin, as sprites are placed by their
        // centre.
        logoCentre_ = TVec2(logoWidth / 2, logoHeight / 2);
        barHeight_ = 350;
    } else {
        picture = "HiddenObject/UI/LoadScreen/loadscreen";
        // Keeps the logo's bottom edge at y 570 whatever its height: a logo 100 high is centred at
        // 520.
        logoCentre_ = TVec2(logoWidth / 2, 570 - logoHeight / 2);
        barHeight_ = 250;
    }
    stepCount_ = stepCount;
    step_ = 0;
    picture_ = TTexture::Get(picture);
    bar_ = LoadProgressBar();
    // A repeated Setup would otherwise lose the pointer to the earlier text object, which this
    // class has to destroy itself.
    if (text_) TTextGraphic::Destroy(text_);
    text_ = TTextGraphic::Create("0", kScreenWidth, 100, TTextGraphic::kCenter, kGameFont, kTextSize, kTextColor);
}

void LoadScreen::Hide() {
    hidden_ = true;
    Release();
}

bool LoadScreen::Step() {
    // Extra calls change nothing and do not report completion again. A step count of 0 also ends
    // here, before the division below.
    if (step_ >= stepCount_) return false;
    ++step_;
    bar_.SetFraction(static_cast<float>(step_) / stepCount_);
    return step_ == stepCount_;
}

void LoadScreen::DrawLine(const str& textId, int y) {
    text_->SetText(TStringTable::GetInstance()->GetString(textId));
    text_->Draw(TPoint(0, y), kTextSize, 1, 0, 1, TTextureRef());
}

bool LoadScreen::Draw() {
    if (hidden_) return false;
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->Begin2d();
    if (picture_) picture_->DrawSprite(400, 300, 1, 1, 0, 0);
    bar_.SetPosition(400, static_cast<float>(barHeight_));
    bar_.Draw();
    if (text_) {
        if (IsComplete()) {
            DrawLine("clickanywhere", barHeight_ + kBelowBar);
        } else {
            DrawLine("nowloading", barHeight_ + kBelowBar);
            // The second line sits one text height and 8 pixels lower: with the bar at 250 the
            // lines are at 312 and 352.
            if (GameFlowController::Instance()->IsResumingSavedGame() && !GameProgress::Instance()->IsTimeless())
                DrawLine("loadingsavedgame", barHeight_ + kBelowBar + kTextSize + 8);
        }
    }
    if (logo_) logo_->DrawSprite(logoCentre_.x, logoCentre_.y, 1, 1, 0, 0);
    renderer->End2d();
    return true;
}

void LoadScreen::Release() {
    if (text_) TTextGraphic::Destroy(text_);
    // Hide and the destructor both come through here, so the pointer is cleared to keep the text
    // from being destroyed twice.
    text_ = nullptr;
    picture_.reset();
    logo_.reset();
    bar_.Release();
}
