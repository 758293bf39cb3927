/*
 * Returns virtual clock seconds when that clock is in use, else calendar seconds; 2500 virtual
 * milliseconds give 2.
 */
#include "gamekit/PlaySeed.h"

#include "framework/core/Clock.h"

#include <ctime>

unsigned PlaySeedSeconds() {
    if (SystemTime::IsVirtual()) return static_cast<unsigned>(SystemTime::NowMs() / 1000);
    return static_cast<unsigned>(std::time(nullptr));
}
