#pragma once
// The hints a solved Concentration board earns: the award of the first time
// slot the solving time falls in, none after the last slot; in timeless mode
// always the third slot's award. From settings.xml, "Concentration":
// TimeSlot1-3 (milliseconds) and HintsAwardedSlot1-3.
#include <array>

struct ConcentrationAward {
    static constexpr int kSlots = 3;

    std::array<int, kSlots> timeSlots{};
    std::array<int, kSlots> hints{};

    // Values that are missing read as 0.
    static ConcentrationAward Read();
    int HintsFor(int elapsedMs, bool timeless) const;
    // Whether the results card's "ok" offers another try: it moves straight
    // on only after a finish that earned the first slot's award on the first
    // Concentration screen of the flow (`occurrence` 1).
    bool OffersRetry(int earned, int occurrence) const { return earned != hints[0] || occurrence >= 2; }
};
