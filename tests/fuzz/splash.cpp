// A splash movie's description.
#include "framework/fx/FlashMovie.h"
#include "tests/fuzz/FuzzData.h"

// The input is stored as fuzz.xml, while Load gets the name DescriptionFile derives from fuzz.swf.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("Splash/fuzz.xml", data, size);
    FlashMovie::Load(FlashMovie::DescriptionFile("Splash/fuzz.swf"));
    return 0;
}
