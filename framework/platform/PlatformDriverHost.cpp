#include "framework/platform/PlatformDriverHost.h"

#include "framework/render/Display.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"

void PlatformDriverHost::PostEvent(const TEvent& event) { events_.push_back(event); }

std::optional<std::string> PlatformDriverHost::TopModalName() {
    const TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    if (!top) return std::nullopt;
    return top->GetName().std();
}

std::optional<TDriverWindowInfo> PlatformDriverHost::FindWindow(const std::string& name) {
    const TWindow* window = TWindowManager::GetInstance()->FindWindow(name);
    if (!window) return std::nullopt;
    TDriverWindowInfo info;
    const TRect rect = window->GetScreenRect();
    info.x = rect.left;
    info.y = rect.top;
    info.w = rect.Width();
    info.h = rect.Height();
    info.visible = window->IsShown();
    info.enabled = window->IsEnabled();
    if (window->IsKindOf(TText::ClassId())) {
        info.text = static_cast<const TText*>(window)->GetText().std();
    } else if (window->IsKindOf(TButton::ClassId())) {
        const auto* button = static_cast<const TButton*>(window);
        info.text = button->GetLabel().std();
        info.on = button->IsOn();
    }
    return info;
}

bool PlatformDriverHost::SaveScreenshot(const std::string& path) {
    return TDisplay::GetInstance()->SaveScreenshot(path);
}

std::array<uint8_t, 4> PlatformDriverHost::Pixel(int x, int y) { return TDisplay::GetInstance()->GetPixel(x, y); }
