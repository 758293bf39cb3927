#pragma once
// The scene's inspections for test drivers: "listed" (the unfound listed
// objects, each {name, x, y} with a point a click would find it at) and
// "scene_state" (the scene's phase, clock, score parts, effects and the
// results card's rows, {label, value}) and
// "miss_point" ({x, y} where a click finds nothing and costs a miss). They
// answer for the scene window created last, and nothing once it is gone.
class HiddenObjectGame;

void RegisterSceneQueries(HiddenObjectGame* scene);
// Only the scene that registered last unregisters them.
void UnregisterSceneQueries(HiddenObjectGame* scene);
