#pragma once
// The engraved serif of the game's titles, labels and panels.
constexpr const char* kGameFont = "HiddenObject/UI/Font/OptimusPrincepsSemiBold.mvec";
