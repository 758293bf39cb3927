/*
 * Answers a test driver's "mastermind" query with a table describing the registered puzzle.
 * Registering stores the puzzle in one file-wide pointer, and each query reads the puzzle through
 * it at that moment, so nothing is cached between queries. The puzzle is only read here, and it
 * has to unregister before it is destroyed or the pointer would dangle.
 */
#include "minigames/MastermindQueries.h"

#include "framework/platform/Platform.h"
#include "minigames/Mastermind.h"
#include "minigames/MastermindLayout.h"
#include "progress/ScreenFader.h"

namespace {
// Not owned; null while no puzzle is registered.
Mastermind* current = nullptr;

TDriverValue point(const TVec2& p) {
    return TDriverValue::MakeTable({{"x", TDriverValue(p.x)}, {"y", TDriverValue(p.y)}});
}

// The first match wins, so the order matters. The results card and the retry panel come up with
// input turned off, and would read as "leaving" if that were tested first. A win sets revealing_
// and may also end on row 0, so "solved" has to come before "lost".
std::string phaseOf(const Mastermind& puzzle) {
    const bool solved = puzzle.GetHintPegs().IsSolved();
    if (puzzle.GetResults().IsRunning()) return "results";
    if (puzzle.IsRetryShown()) return "retry";
    if (!puzzle.IsInputEnabled()) return "leaving";
    if (solved) return "solved";
    if (puzzle.IsRevealing() || puzzle.GetCurrentRow() == 0) return "lost";
    if (ScreenFader::Instance()->GetState() != ScreenFader::kIdle) return "opening";
    return "playing";
}

TDriverValue state() {
    if (!current) return TDriverValue();
    const Mastermind& puzzle = *current;
    TDriverValue::List code, board, feedback, palette, holes;
    for (const int colour : puzzle.GetCode()) code.push_back(TDriverValue(colour));
    // Lists run by row from the top, then by column, so board[r][c] is a hole's colour. In
    // feedback the second index is only a pin's place in its row, not the column of the peg it
    // judges.
    for (int r = 0; r < Mastermind::kRows; ++r) {
        TDriverValue::List row, pins;
        for (int c = 0; c < kMastermindPositions; ++c) {
            row.push_back(TDriverValue(puzzle.GetHole(r, c)));
            pins.push_back(TDriverValue(puzzle.GetHintPegs().GetFeedback(r, c)));
        }
        board.push_back(TDriverValue(row));
        feedback.push_back(TDriverValue(pins));
    }
    for (int i = 0; i < puzzle.GetColourCount(); ++i) {
        palette.push_back(point(mastermind_layout::PalettePosition(i)));
    }
    // These points come from the layout functions that the drawing uses, so a driver's click lands
    // where the hole is shown. They change whenever the current row does.
    for (int c = 0; c < kMastermindPositions; ++c) {
        holes.push_back(point(mastermind_layout::HolePosition(puzzle.GetCurrentRow(), c)));
    }
    const MastermindStatsPanel& results = puzzle.GetResults();
    const MastermindAwardSettings& awards = puzzle.GetConfig().awards;
    return TDriverValue::MakeTable({
        {"phase", TDriverValue(phaseOf(puzzle))},
        {"colours", TDriverValue(puzzle.GetColourCount())},
        {"code", TDriverValue(code)},
        {"board", TDriverValue(board)},
        {"feedback", TDriverValue(feedback)},
        {"exact", TDriverValue(puzzle.GetHintPegs().GetExact())},
        {"solved", TDriverValue(puzzle.GetHintPegs().IsSolved())},
        {"row", TDriverValue(puzzle.GetCurrentRow())},
        {"holes", TDriverValue(holes)},
        {"palette", TDriverValue(palette)},
        {"selected", TDriverValue(puzzle.GetSelectedColour())},
        {"row_complete", TDriverValue(puzzle.IsRowComplete())},
        {"revealing", TDriverValue(puzzle.IsRevealing())},
        {"input", TDriverValue(puzzle.IsInputEnabled())},
        {"celebration", TDriverValue(puzzle.IsCelebrationSent())},
        {"pause_latch", TDriverValue(puzzle.IsPauseLatched())},
        {"popup", TDriverValue(puzzle.IsPopupRunning())},
        {"retry", TDriverValue(puzzle.IsRetryShown())},
        {"results", TDriverValue(results.IsRunning())},
        {"results_zoomed", TDriverValue(results.IsZoomed())},
        {"attempts", TDriverValue(results.attempts)},
        {"hint_bonus", TDriverValue(results.hintBonus)},
        {"threshold1", TDriverValue(awards.attemptsThreshold1)},
        {"threshold2", TDriverValue(awards.attemptsThreshold2)},
        {"award1", TDriverValue(awards.hintsAward1)},
        {"fader", TDriverValue(ScreenFader::Instance()->GetState())},
    });
}
}  // namespace

void RegisterMastermindQueries(Mastermind* puzzle) {
    current = puzzle;
    // The lambda captures nothing and reads `current` when it is called, so it holds no puzzle
    // pointer of its own.
    TPlatform::RegisterDriverQuery("mastermind", [](const std::vector<TDriverValue>&) { return state(); });
}

void UnregisterMastermindQueries(Mastermind* puzzle) {
    // If a new puzzle is registered before the old one is destroyed, the old one's late call must
    // not remove the new one's query.
    if (current != puzzle) return;
    current = nullptr;
    TPlatform::UnregisterDriverQuery("mastermind");
}
