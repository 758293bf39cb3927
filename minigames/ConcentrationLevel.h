#pragma once
// A Concentration level file: the face picture of each pair (the thirteenth
// is the wildcard's), the rebus picture under the cards, its answer and
// where the answer is written.
//
//   <images><openimages>
//     <file00>...</file00> ... <file12>...</file12>
//     <rebusImage>...</rebusImage> <rebusText>...</rebusText>
//     <rebusXPos>330</rebusXPos> <rebusYPos>265</rebusYPos>
//   </openimages></images>
#include "framework/core/Str.h"
#include "minigames/ConcentrationCard.h"

#include <array>

struct ConcentrationLevel {
    std::array<str, ConcentrationCard::kFaces> faces;
    str rebusImage;
    str rebusText;
    int rebusX = 0;
    int rebusY = 0;

    // Missing elements read as "" and 0; of several "openimages" the last counts.
    static ConcentrationLevel Read(const str& file);
};
