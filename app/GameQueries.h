#pragma once
// Inspections of the game's state for test-driver scripts: "score", "hints",
// "flow_index" and "timeless".
void RegisterGameQueries();
