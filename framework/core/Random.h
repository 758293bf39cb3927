#pragma once
// Deterministic pseudo-random numbers: the same seed gives the same draws on
// every machine, so headless runs repeat exactly.
#include <random>

class TRandom {
public:
    TRandom();
    void Seed(unsigned seed);
    // Uniform in [0, 1); never 1, so value * n always indexes below n.
    double RandDouble();

private:
    std::mt19937 engine_;
};
