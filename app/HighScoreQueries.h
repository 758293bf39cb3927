#pragma once
// The test driver's view of the high-score table: "hiscores" gives its ten
// entries, best first, as {name, score} (an unused entry has an empty name).
void RegisterHighScoreQueries();
