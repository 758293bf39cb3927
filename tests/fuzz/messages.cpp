// common.xml and messagestrings.xml (the input stands for both): the
// puzzles' sounds and texts and the labels of the results cards.
#include "minigames/ConcentrationStatsPanel.h"
#include "minigames/MastermindConfig.h"
#include "minigames/MastermindStatsPanel.h"
#include "minigames/SimonStatsPanel.h"
#include "tests/fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("common.xml", data, size);
    FuzzData::WriteDataFile("messagestrings.xml", data, size);
    MastermindConfig::Read(6);
    ConcentrationStatsPanel concentration;
    MastermindStatsPanel mastermind;
    SimonStatsPanel simon;
    return 0;
}
