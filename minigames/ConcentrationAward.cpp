/*
 * Loads time limits with their hint counts and finds the count for a solving time by taking the
 * first limit not exceeded, so the limits have to rise from slot to slot.
 */
#include "minigames/ConcentrationAward.h"

#include "framework/core/Str.h"
#include "framework/data/XmlNode.h"

ConcentrationAward ConcentrationAward::Read() {
    ConcentrationAward award;
    TXmlNode document;
    document.ParseFile("settings.xml");
    if (!document.HasChildren()) return award;
    const TXmlNode section = document.GetChild("settings").GetChild("Concentration");
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot);
        award.timeSlots[i] = section.GetChildContent(str::format("TimeSlot%d", slot + 1)).to_int();
        award.hints[i] = section.GetChildContent(str::format("HintsAwardedSlot%d", slot + 1)).to_int();
    }
    return award;
}

int ConcentrationAward::HintsFor(int elapsedMs, bool timeless) const {
    if (timeless) return hints[kSlots - 1];
    for (std::size_t i = 0; i < timeSlots.size(); ++i) {
        // A time equal to the limit still fits: with limits 1000, 2000 and 3000, 2000 ms earns the
        // second count.
        if (elapsedMs <= timeSlots[i]) return hints[i];
    }
    return 0;
}
