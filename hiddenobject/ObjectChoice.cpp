/*
 * Draws distinct positions by shrinking a pool, and checks a stored choice for range, eligibility
 * and repeats.
 */
#include "hiddenobject/ObjectChoice.h"

#include <numeric>
#include <set>

std::array<int, kListedCount> DrawListedPositions(int poolSize, const std::function<unsigned()>& next) {
    std::vector<int> pool(static_cast<std::size_t>(poolSize));
    std::iota(pool.begin(), pool.end(), 0);
    std::array<int, kListedCount> drawn{};
    for (int i = 0; i < kListedCount; ++i) {
        // With 12 entries and the number 25 this picks place 1; the next draw is taken modulo 11.
        const std::size_t j = next() % pool.size();
        drawn[i] = pool[j];
        pool.erase(pool.begin() + static_cast<long>(j));
    }
    return drawn;
}

bool ChoiceFitsLevel(const int indices[kListedCount], const std::vector<bool>& isCandidate) {
    std::set<int> seen;
    for (int i = 0; i < kListedCount; ++i) {
        const int index = indices[i];
        // Has to come first, because the next test uses the index to read the vector.
        if (index < 0 || index >= static_cast<int>(isCandidate.size())) return false;
        if (!isCandidate[static_cast<std::size_t>(index)]) return false;
        if (!seen.insert(index).second) return false;
    }
    return true;
}
