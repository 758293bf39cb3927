#pragma once
// Test-driver queries of the Concentration puzzle on screen:
//   game("concentration")  the board and its phase: {phase, in_play, label,
//                          first_card, second_card, resolutions, wildcard_cell,
//                          wildcard_used, cards = {{cell, pair, state, x, y}, ...},
//                          clock, elapsed, hints_earned, time_taken, rebus,
//                          rebus_text, retry,
//                          results, results_zoomed, active, celebration, popup,
//                          fader, pause_latch}
// nil while no Concentration window is open.
class Concentration;

void RegisterConcentrationQueries(Concentration* puzzle);
// Only the puzzle that registered last takes the queries away.
void UnregisterConcentrationQueries(Concentration* puzzle);
