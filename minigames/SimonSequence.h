#pragma once
// The pads Simon plays and the player repeats: the sequence, the pads
// clicked right so far in this round, and the step, which counts the pads
// played during playback and the correct clicks lit during input.
#include <vector>

class SimonSequence {
public:
    enum class Press { Ignored, Wrong, Accepted };
    struct PressResult {
        Press press = Press::Ignored;
        int padToLight = -1;  // -1: none
    };

    void Clear() {
        pads_.clear();
        input_.clear();
    }
    void Append(int pad) { pads_.push_back(pad); }
    void ClearInput() { input_.clear(); }

    // A click on pad `pad` during input: ignored once the whole sequence has
    // been entered, wrong unless it is the next pad of the sequence, and
    // otherwise recorded and lit.
    PressResult PressPad(int pad);

    int GetLength() const { return static_cast<int>(pads_.size()); }
    int GetPad(int i) const { return pads_[static_cast<std::size_t>(i)]; }
    const std::vector<int>& GetPads() const { return pads_; }
    int GetInputLength() const { return static_cast<int>(input_.size()); }
    int GetStep() const { return step_; }
    void SetStep(int step) { step_ = step; }
    // Every pad of the sequence has been played or entered.
    bool IsStepAtEnd() const { return step_ == GetLength(); }

private:
    std::vector<int> pads_;
    std::vector<int> input_;
    int step_ = 0;
};
