#pragma once
// What a Mastermind game reads from the data files at every start: its
// sounds and celebration (common.xml), the hint awards for its colour count
// (settings.xml) and its texts (messagestrings.xml). Missing files and
// elements leave empty texts and zero numbers.
#include "framework/core/Str.h"
#include "minigames/MastermindAward.h"

struct MastermindConfig {
    // common.xml, "common" / "Mastermind".
    str pegPlacedSound;    // "PegPlacedSfx"
    str revealSound;       // "RevealSfx"
    str feedbackSound;     // "HintsSfx"
    str music;             // "bgSfx"
    str celebration;       // "levelEndPfx", an effect script
    // settings.xml, "settings" / "Mastermind" / "colors<N>".
    MastermindAwardSettings awards;
    // messagestrings.xml, "statistics" / "mastermind".
    str rightPlaceText;    // "rightcolorrightpos"
    str wrongPlaceText;    // "rightcolorwrongpos"
    str winText;           // "win"
    str lossText;          // "loss"
    // messagestrings.xml, "statistics" / "messages".
    str retryFailureText;  // "retryfailuretext"
    str retryHeader;       // "retryheader"
    str retrySlowText;     // "retryslowtext": a win past the first threshold
    str retrySuccessText;  // "retrysuccesstext": a quick win offered again

    static MastermindConfig Read(int colourCount);
};
