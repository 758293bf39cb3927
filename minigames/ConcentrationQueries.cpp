/*
 * Answers the test driver's "concentration" query with a table describing the puzzle on screen. A
 * single file-wide pointer names the puzzle to ask; registering sets it and unregistering clears
 * it. Every answer is built afresh from the puzzle's getters, so the table is a snapshot, and the
 * query itself changes nothing in the pointer.
 */
#include "minigames/ConcentrationQueries.h"

#include "framework/platform/Platform.h"
#include "minigames/Concentration.h"
#include "progress/ScreenFader.h"

namespace {
// Not owned: the puzzle must unregister before it dies, or the next query would read a dangling
// pointer.
Concentration* current = nullptr;

// Indexed by a card's GetState(), so the order here must follow that enumeration.
const char* const kStates[] = {"open", "closed", "removed"};
// Indexed by the board's GetLabel() in the same way; a new label needs its name at the matching
// place.
const char* const kLabels[] = {"match", "nomatch", "wildcard", "none"};

// Several of these conditions can hold together and the first one wins, so the order matters. A
// solved board with its rebus up answers "rebus", and "solved" is left for when none of the retry,
// results and rebus stages applies.
std::string phaseOf(Concentration& puzzle) {
    if (puzzle.IsRetryShown()) return "retry";
    if (puzzle.GetResults().IsRunning()) return "results";
    if (puzzle.IsRebusShown()) return "rebus";
    if (puzzle.GetBoard().IsSolved()) return "solved";
    return puzzle.IsInPlay() ? "playing" : "over";
}

TDriverValue cards(const Concentration& puzzle) {
    TDriverValue::List list;
    for (const ConcentrationCard& card : puzzle.GetBoard().GetCards()) {
        // The position comes from the card's cell, not from its place in the list, so a script can
        // click on x and y directly.
        const TPoint point = puzzle.CellPoint(card.GetCell());
        list.push_back(TDriverValue::MakeTable({
            {"cell", TDriverValue(card.GetCell())},
            {"pair", TDriverValue(card.GetPairId())},
            {"state", TDriverValue(kStates[card.GetState()])},
            {"x", TDriverValue(point.x)},
            {"y", TDriverValue(point.y)},
        }));
    }
    return TDriverValue(list);
}

TDriverValue state() {
    if (!current) return TDriverValue();
    Concentration& puzzle = *current;
    const ConcentrationBoard& board = puzzle.GetBoard();
    const ConcentrationStatsPanel& results = puzzle.GetResults();
    return TDriverValue::MakeTable({
        {"phase", TDriverValue(phaseOf(puzzle))},
        {"in_play", TDriverValue(puzzle.IsInPlay())},
        {"label", TDriverValue(kLabels[board.GetLabel()])},
        {"first_card", TDriverValue(board.GetFirstCard())},
        {"second_card", TDriverValue(board.GetSecondCard())},
        {"resolutions", TDriverValue(board.GetResolutions())},
        {"wildcard_cell", TDriverValue(board.GetWildcardCell())},
        {"wildcard_used", TDriverValue(board.IsWildcardUsed())},
        {"cards", cards(puzzle)},
        {"clock", TDriverValue(puzzle.GetClock().GetText().std())},
        {"elapsed", TDriverValue(puzzle.GetClock().GetElapsed())},
        {"hints_earned", TDriverValue(results.GetHintsEarned())},
        {"award1", TDriverValue(puzzle.GetAward().hints[0])},
        {"time_taken", TDriverValue(results.GetTimeTaken().std())},
        {"rebus", TDriverValue(puzzle.IsRebusShown())},
        {"rebus_text", TDriverValue(puzzle.GetRebusText().std())},
        {"retry", TDriverValue(puzzle.IsRetryShown())},
        {"results", TDriverValue(results.IsRunning())},
        {"results_zoomed", TDriverValue(results.IsZoomed())},
        {"active", TDriverValue(puzzle.IsWindowActive())},
        {"celebration", TDriverValue(puzzle.IsCelebrationSent())},
        {"popup", TDriverValue(puzzle.IsPopupRunning())},
        {"fader", TDriverValue(ScreenFader::Instance()->GetState())},
        {"pause_latch", TDriverValue(puzzle.IsPauseLatched())},
    });
}
}  // namespace

void RegisterConcentrationQueries(Concentration* puzzle) {
    current = puzzle;
    // The lambda captures no puzzle and reads the pointer when it is asked, so a later
    // registration redirects it.
    TPlatform::RegisterDriverQuery("concentration", [](const std::vector<TDriverValue>&) { return state(); });
}

void UnregisterConcentrationQueries(Concentration* puzzle) {
    // If puzzle B registers before puzzle A unregisters, A's call ends here and B keeps its query.
    if (current != puzzle) return;
    current = nullptr;
    TPlatform::UnregisterDriverQuery("concentration");
}
