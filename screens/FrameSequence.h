#pragma once
// The pages of a story and the transition between two of them: which page is
// current, which one a running transition removes ("from") and which one it
// reveals ("to"). Subclasses draw the transition.
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

#include <vector>

class FrameSequence {
public:
    virtual ~FrameSequence() = default;
    virtual void Draw() = 0;

    // Appends the pictures "<prefix>1" to "<prefix><count>"; a missing one
    // keeps its place as an empty texture.
    void Load(const str& prefix, int count);

    // Starts a forward transition (turning a backward one round). True when
    // the current page is the last one.
    bool Next();
    // Starts a backward transition (turning the first page's forward one
    // round); false, changing nothing else, on the first page. Otherwise true
    // when the page it goes to is not the first.
    bool Previous();
    bool IsLast() const;
    bool HasPrevious() const;
    // Advances the running transition; true when it has just completed.
    bool Update(int deltaMs);

    void Finish() { finished_ = true; }
    bool IsFinished() const { return finished_; }

    int GetCount() const { return static_cast<int>(pictures_.size()); }
    int GetCurrent() const { return current_; }
    int GetFrom() const { return from_; }
    int GetTo() const { return to_; }
    int GetElapsed() const { return elapsed_; }
    int GetDuration() const { return duration_; }
    bool IsIdle() const { return idle_; }

protected:
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
    const TTextureRef& Picture(int i) const { return pictures_[i]; }

private:
    void Complete();

    int current_ = 0;
    int duration_ = 500;
    int elapsed_ = 0;
    bool idle_ = true;
    bool finished_ = false;
    int to_ = 1;
    int from_ = 0;
    std::vector<TTextureRef> pictures_;
    str prefix_;
};
