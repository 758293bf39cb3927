// The 88-byte saved-game record. Whatever the bytes, decoding gives a record
// that encodes and decodes to itself.
#include "progress/SavableGameData.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SavableGameData::Bytes bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    const SavableGameData::Bytes encoded = SavableGameData::Decode(bytes).Encode();
    if (SavableGameData::Decode(encoded).Encode() != encoded) std::abort();
    return 0;
}
