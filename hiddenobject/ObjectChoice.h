#pragma once
// The choice of a scene's ten listed objects.
#include <array>
#include <functional>
#include <vector>

constexpr int kListedCount = 10;

// Ten different positions of a pool of `poolSize` (at least ten), in the
// order drawn: each draw takes the next number of `next` modulo the size of
// what is left of the pool, and removes that entry.
std::array<int, kListedCount> DrawListedPositions(int poolSize, const std::function<unsigned()>& next);

// Whether a saved choice can belong to the level: ten different object
// indices, each of an object that may be listed.
bool ChoiceFitsLevel(const int indices[kListedCount], const std::vector<bool>& isCandidate);
