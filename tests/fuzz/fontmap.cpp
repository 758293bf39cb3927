// The font map (fonts.xml).
#include "framework/render/FontMapFile.h"

#include <cstdint>
#include <string>

// Passing the size explicitly keeps zero bytes inside the input instead of ending the text there.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FontMapFile::Parse(std::string(reinterpret_cast<const char*>(data), size), "fonts.xml");
    return 0;
}
