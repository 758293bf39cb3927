// A Concentration level file.
#include "minigames/ConcentrationLevel.h"
#include "tests/fuzz/FuzzData.h"

// Stores the input under a fixed level name first, because Read takes a file name, not bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("Concentration/Levels/fuzz.xml", data, size);
    ConcentrationLevel::Read("Concentration/Levels/fuzz.xml");
    return 0;
}
