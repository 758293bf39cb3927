#pragma once
// The picture of a particle whose effect names none: a white round dot whose
// opacity falls smoothly to nothing at its rim, made in memory once.
#include "framework/render/Texture.h"

TTextureRef GetSoftDot();
