#include "screens/FrameSequence.h"

void FrameSequence::Load(const str& prefix, int count) {
    prefix_ = prefix;
    for (int i = 1; i <= count; ++i) pictures_.push_back(TTexture::Get(str::format("%s%d", prefix.c_str(), i), 0));
}

bool FrameSequence::Next() {
    idle_ = false;
    if (from_ > to_) {
        current_ = to_;
        from_ = to_;
        to_ = to_ + 1;
    }
    return current_ == GetCount() - 1;
}

bool FrameSequence::Previous() {
    // Back during the first page's turn turns it round: the first page comes
    // back in place of the second.
    if (current_ == 0 && !idle_ && from_ < to_) {
        from_ = to_;
        to_ = current_;
        return false;
    }
    if (current_ <= 0) return false;
    from_ = current_;
    to_ = current_ - 1;
    current_ = current_ - 1;
    idle_ = false;
    return current_ > 0;
}

bool FrameSequence::IsLast() const {
    return current_ == GetCount() - 1 || (current_ == GetCount() - 2 && !idle_);
}

bool FrameSequence::HasPrevious() const { return current_ > 0 || !idle_; }

bool FrameSequence::Update(int deltaMs) {
    if (idle_) return false;
    elapsed_ += deltaMs;
    if (elapsed_ <= duration_) return false;
    elapsed_ = 0;
    Complete();
    return true;
}

// A transition that is turned round keeps its elapsed time, so only
// completing one resets it.
void FrameSequence::Complete() {
    idle_ = true;
    if (from_ < to_) ++current_;
    from_ = current_;
    to_ = current_ + 1;
}
