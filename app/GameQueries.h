#pragma once
// Inspections of the game's state for test-driver scripts: "score", "hints",
// "flow_index", "timeless", "text_overflows" and "untabled_texts".
void RegisterGameQueries();
