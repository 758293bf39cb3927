// A story's file.
#include "screens/StoryFile.h"
#include "tests/fuzz/FuzzData.h"

// Read is given the folder with its trailing slash, not story.xml itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("Story/fuzz/story.xml", data, size);
    StoryFile::Read("Story/fuzz/");
    return 0;
}
