#pragma once
// The one random engine of the process. `--seed N` seeds it, which makes a whole game,
// world generation included, reproducible.
#include <cstddef>
#include <cstdint>
#include <random>

namespace velmora {

using RandomEngine = std::mt19937_64;

RandomEngine& rng();
void seed_rng(std::uint64_t seed);

// Uniform whole number in [low, high], both included.
long long random_int(long long low, long long high);
// Uniform real in [low, high).
double random_real(double low, double high);
// Uniform index in [0, size).
std::size_t random_index(std::size_t size);

}  // namespace velmora
