/*
 * Checks a click against the next expected pad, so that input_ stays a correct beginning of pads_.
 */
#include "minigames/SimonSequence.h"

SimonSequence::PressResult SimonSequence::PressPad(int pad) {
    if (input_.size() >= pads_.size()) return {Press::Ignored, -1};
    if (pad != pads_[input_.size()]) return {Press::Wrong, -1};
    input_.push_back(pad);
    PressResult result{Press::Accepted, -1};
    // With one click already lit, a second correct one lights the pad at index 1 and makes the
    // step 2.
    if (step_ < GetInputLength()) {
        result.padToLight = input_[static_cast<std::size_t>(step_)];
        ++step_;
    }
    return result;
}
