/*
 * Turns a saved-game record into a flat byte array and back. Encode and Decode walk the same
 * offset table, so a field moved in one must move in the other or older saves read wrongly. Decode
 * takes the bytes as they are; bringing the values into range is a separate step, ClampToRanges,
 * which the caller runs on the decoded record.
 */
#include "progress/SavableGameData.h"

#include "progress/ValueLimits.h"

namespace {
void put(SavableGameData::Bytes& out, std::size_t at, int32_t value) {
    // Shifting an unsigned copy keeps negative values well defined: 300 is stored as 2C 01 00 00,
    // and -1 as four FF bytes.
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t get(const SavableGameData::Bytes& in, std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// Byte offsets of the record's fields.
constexpr std::size_t kFoundFlags = 40, kLevelClock = 52, kScore = 56, kLevelScore = 60,
                      kHintsUsed = 64, kTimeBonus = 68, kQuickBonus = 72, kHintCount = 76,
                      kFlowIndex = 80, kPenalty = 84;
}  // namespace

SavableGameData::Bytes SavableGameData::Encode() const {
    // Zero-filled because the ten flags end at byte 49 and the clock starts at 52: bytes 50 and 51
    // are not written below.
    Bytes out{};
    for (int i = 0; i < kObjectCount; ++i) {
        put(out, 4 * i, sceneObjects[i]);
        out[kFoundFlags + i] = foundFlags[i];
    }
    put(out, kLevelClock, levelClock);
    put(out, kScore, score);
    put(out, kLevelScore, levelScore);
    put(out, kHintsUsed, hintsUsed);
    put(out, kTimeBonus, timeBonus);
    put(out, kQuickBonus, quickBonus);
    put(out, kHintCount, hintCount);
    put(out, kFlowIndex, flowIndex);
    put(out, kPenalty, penalty);
    return out;
}

void SavableGameData::ClampToRanges() {
    using namespace value_limits;
    for (auto& flag : foundFlags) flag = flag != 0 ? 1 : 0;
    levelClock = ClampClock(levelClock);
    for (int32_t* part : {&score, &levelScore, &timeBonus, &quickBonus, &penalty}) *part = ClampScore(*part);
    hintsUsed = ClampHints(hintsUsed);
    hintCount = ClampHints(hintCount);
    // -1 is the field's default and stays valid; anything lower becomes -1.
    flowIndex = Clamp(flowIndex, -1, INT32_MAX);
}

SavableGameData SavableGameData::Decode(const Bytes& in) {
    SavableGameData d;
    for (int i = 0; i < kObjectCount; ++i) {
        d.sceneObjects[i] = get(in, 4 * i);
        d.foundFlags[i] = in[kFoundFlags + i];
    }
    d.levelClock = get(in, kLevelClock);
    d.score = get(in, kScore);
    d.levelScore = get(in, kLevelScore);
    d.hintsUsed = get(in, kHintsUsed);
    d.timeBonus = get(in, kTimeBonus);
    d.quickBonus = get(in, kQuickBonus);
    d.hintCount = get(in, kHintCount);
    d.flowIndex = get(in, kFlowIndex);
    d.penalty = get(in, kPenalty);
    return d;
}
