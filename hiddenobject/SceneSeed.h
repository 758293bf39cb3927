#pragma once
// The time in whole seconds that seeds a scene's random draws (the object
// choice, the hint target): the calendar time in play, the virtual clock in
// headless runs with --step, so that such runs repeat exactly.
unsigned SceneSeedSeconds();
