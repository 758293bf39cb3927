// The credits text, split into columns and shown with markup as the credits
// screen does.
#include "framework/render/TextMarkup.h"
#include "screens/CreditsColumns.h"
#include "tests/fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("HiddenObject/Credits/credits.txt", data, size);
    CreditsColumns columns("ffcc00ff", 20);
    columns.ReadFile("HiddenObject/Credits/credits.txt");
    for (const str* column : {&columns.GetLeft(), &columns.GetRight(), &columns.GetCentre()}) {
        TextMarkup::Parse(column->std(), true);
    }
    return 0;
}
