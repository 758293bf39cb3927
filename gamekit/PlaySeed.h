#pragma once
// The time in whole seconds that seeds the random draws of play (a scene's
// object choice and hint target, a puzzle's deal): the calendar time in play,
// the virtual clock in headless runs with --step, so that such runs repeat
// exactly.
unsigned PlaySeedSeconds();
