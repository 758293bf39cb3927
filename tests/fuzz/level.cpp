// A hidden-object scene's level file.
#include "hiddenobject/LevelFile.h"
#include "tests/fuzz/FuzzData.h"

// The result goes to CountCandidates unchecked, so counting has to cope with whatever
// ReadLevelFile returns for malformed input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("HiddenObject/Levels/Fuzz/Level.xml", data, size);
    const LevelFile level = ReadLevelFile("HiddenObject/Levels/Fuzz/Level.xml");
    level.CountCandidates();
    return 0;
}
