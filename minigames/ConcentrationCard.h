#pragma once
// One card of the Concentration board: its back picture, the pair it
// carries, its cell, whether it lies face up, face down or has been taken
// off, and how long ago that last changed (the turning and fading effects).
#include "framework/render/Texture.h"

#include <array>

class ConcentrationCard {
public:
    enum CardState { kOpen = 0, kClosed = 1, kRemoved = 2 };
    // What a click on the card made of the move.
    enum ClickCode { kFirstCard = 0, kMatch = 1, kNoMatch = 2, kRemovedCard = 3 };

    static constexpr int kFaces = 13;
    // Seconds a turned card stays up before the move is resolved.
    static constexpr float kShowTime = 1;
    // Seconds the turning and fading effects take.
    static constexpr float kTurnTime = 0.5f;

    using Faces = std::array<TTextureRef, kFaces>;

    void Load(const TTextureRef& cellPicture, int pairId, int cell);
    // Turns the card up. `firstPair` is the pair of the move's first card
    // (-1: none yet), updated as the move goes on.
    ClickCode Click(int& firstPair);
    // True while the card lies open and has been up for kShowTime.
    bool Tick(float seconds);
    void Open() { SetState(kOpen); }
    void Close() { SetState(kClosed); }
    void Remove() { SetState(kRemoved); }
    // Another card carrying the same pair.
    bool SamePair(const ConcentrationCard& other) const { return &other != this && other.pairId_ == pairId_; }

    CardState GetState() const { return state_; }
    int GetPairId() const { return pairId_; }
    int GetCell() const { return cell_; }
    float GetTimer() const { return timer_; }
    const TTextureRef& GetCellPicture() const { return cellPicture_; }

    void Draw(const Faces& faces) const;

private:
    void SetState(CardState state);

    CardState state_ = kClosed;
    int pairId_ = 0;
    int cell_ = 0;
    float timer_ = kShowTime;
    TTextureRef cellPicture_;
};
