#pragma once
// The saved-game record: 88 bytes per player and mode in the preference
// store. Written and read field by field in little-endian order so that the
// bytes are the same whatever the compiler's layout.
#include <array>
#include <cstdint>

struct SavableGameData {
    static constexpr int kObjectCount = 10;
    static constexpr std::size_t kSize = 88;
    typedef std::array<uint8_t, kSize> Bytes;

    int32_t sceneObjects[kObjectCount] = {};  // indices into the scene's object list
    uint8_t foundFlags[kObjectCount] = {};    // 1 when the object at the same position was found
    int32_t levelClock = 0;
    int32_t score = 0;
    int32_t levelScore = 0;
    int32_t hintsUsed = 0;
    int32_t timeBonus = 0;
    int32_t quickBonus = 0;
    int32_t hintCount = 0;
    int32_t flowIndex = -1;
    int32_t penalty = 0;

    Bytes Encode() const;
    static SavableGameData Decode(const Bytes& bytes);
    // Brings every count and clock of a record read from the store into the
    // ranges of ValueLimits.h (found flags to 0 or 1), so that a damaged
    // record cannot overflow the play that continues it.
    void ClampToRanges();
};
