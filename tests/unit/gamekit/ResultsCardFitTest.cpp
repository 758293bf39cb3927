// A results card's rows are label and value side by side: a label that runs
// past the start of its value, or a value past the card's frame, is a line
// too wide for its room, as the driver's text_overflows query sees it.
#include "gamekit/ResultsCard.h"

#include "framework/render/TextFitLog.h"

#include <gtest/gtest.h>

namespace {
class OneRowCard : public ResultsCard {
public:
    OneRowCard(const str& label, const str& value) : row_{label, value} {
        ResultsCardLayout layout;
        layout.labelX = 270;
        layout.valueX = 500;
        layout.rowTops = {195};
        CreateGraphics("GameStatistics/mastermindstatistics", layout);
        Start();
        Tick(1000);
    }
    str GetTitle() const override { return "Title"; }
    std::vector<Row> GetRows() const override { return {row_}; }

private:
    Row row_;
};

// The widest recorded line of `text` against its room, as {width, box}.
std::pair<int, int> fitOf(const std::string& text) {
    for (const TextFit& fit : TextFitLog::LastFrame())
        if (fit.text == text && fit.box > 0 && fit.box < 500) return {fit.width, fit.box};
    return {0, 0};
}
}  // namespace

TEST(ResultsCardFit, LabelsAreMeasuredAgainstTheirValueAndValuesAgainstTheFrame) {
    const struct {
        const char* label;
        const char* value;
        bool labelFits, valueFits;
    } cases[] = {
        {"Attempts", "3", true, true},
        {"Indices gagnés en récompense", "3", false, true},
        {"Hints", "999 999 999 999", true, false},
    };
    for (const auto& c : cases) {
        OneRowCard card(c.label, c.value);
        card.Draw();
        TextFitLog::FramePresented();
        const auto label = fitOf(c.label), value = fitOf(c.value);
        EXPECT_EQ(label.second, 230) << c.label << ": the room up to the value";
        EXPECT_EQ(label.first <= label.second, c.labelFits) << c.label << " is " << label.first << " px";
        EXPECT_GT(value.second, 0) << c.value;
        EXPECT_EQ(value.first <= value.second, c.valueFits) << c.value << " is " << value.first << " px in " << value.second;
    }
}
