/*
 * Answers the test driver's "simon" query with a table built from the registered window's getters
 * at the moment of asking. One pointer, current, links the parts: registering sets it, the query
 * reads it, and unregistering clears it. The pointer does not own the window, so the window must
 * unregister before it is destroyed.
 */
#include "minigames/SimonQueries.h"

#include "framework/platform/Platform.h"
#include "minigames/Simon.h"
#include "progress/ScreenFader.h"

namespace {
Simon* current = nullptr;

const char* phaseName(SimonState phase) {
    switch (phase) {
    case SimonState::IntroWait: return "intro";
    case SimonState::Playback: return "playback";
    case SimonState::Input: return "input";
    case SimonState::RoundPause: return "roundpause";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

const char* padStateName(PadState state) {
    switch (state) {
    case PadState::Idle: return "idle";
    case PadState::Lit: return "lit";
    case PadState::Gap: return "gap";
    }
    return "";
}

// Pads are numbered from 1, as Lua lists are.
TDriverValue simonState() {
    // Without a registered window the answer is a default-constructed value, not a table.
    if (!current) return TDriverValue();
    TDriverValue::List sequence;
    // A stored sequence of 0, 2, 1 is reported as 1, 3, 2.
    for (int pad : current->GetSequence().GetPads()) sequence.push_back(TDriverValue(pad + 1));
    TDriverValue::List pads;
    for (const auto& pad : current->GetPads()) {
        const TVec2 centre = pad->GetCentre();
        pads.push_back(TDriverValue::MakeTable({
            {"x", TDriverValue(centre.x)},
            {"y", TDriverValue(centre.y)},
            {"state", TDriverValue(padStateName(pad->GetState()))},
            {"tone", TDriverValue(pad->GetSoundLength())},
        }));
    }
    const SimonStatsPanel& results = current->GetResults();
    // The "step" and "entered" entries are counts and are not shifted by one as the pad numbers
    // are: after two lit clicks both are 2.
    return TDriverValue::MakeTable({
        {"phase", TDriverValue(phaseName(current->GetPhase()))},
        {"sequence", TDriverValue(sequence)},
        {"entered", TDriverValue(current->GetSequence().GetInputLength())},
        {"step", TDriverValue(current->GetSequence().GetStep())},
        {"pads", TDriverValue(pads)},
        {"running", TDriverValue(current->IsRunning())},
        {"milestone", TDriverValue(current->GetMilestone())},
        {"rounds_text", TDriverValue(current->GetRoundsText().std())},
        {"results", TDriverValue(results.IsRunning())},
        {"results_zoomed", TDriverValue(results.IsZoomed())},
        {"hints_earned", TDriverValue(results.hintsEarned)},
        {"rounds_completed", TDriverValue(results.roundsCompleted)},
        {"failure_popup", TDriverValue(current->IsFailurePopupRunning())},
        {"help_popup", TDriverValue(current->IsHelpPopupRunning())},
        {"pause_latch", TDriverValue(current->IsPauseLatched())},
        {"active", TDriverValue(current->IsWindowActive())},
        {"fader", TDriverValue(ScreenFader::Instance()->GetState())},
        {"flourish", TDriverValue(static_cast<int>(current->CountFlourishParticles()))},
    });
}
}  // namespace

void RegisterSimonQueries(Simon* simon) {
    // A later registration replaces the window described. The query captures nothing and reads
    // current on each call, so it follows the change.
    current = simon;
    TPlatform::RegisterDriverQuery("simon", [](const std::vector<TDriverValue>&) { return simonState(); });
}

void UnregisterSimonQueries(Simon* simon) {
    // If a new window registers before the old one goes, the old one's call must leave the new
    // one's pointer and query in place.
    if (current != simon) return;
    current = nullptr;
    TPlatform::UnregisterDriverQuery("simon");
}
