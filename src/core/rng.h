#pragma once
// The one random engine of the game. Its state is part of the world state
// (`Cache::random_engine`), so a loaded save draws on exactly as the saved game would have;
// `--seed N` seeds it, which makes a whole game, world generation included, reproducible.
// Every draw of the game goes through the functions below.
#include <cstddef>
#include <cstdint>
#include <random>

namespace velmora {

using RandomEngine = std::mt19937_64;

// The engine of the process-wide world state.
RandomEngine& rng();
void seed_rng(std::uint64_t seed);
// A seed from the operating system, for a game started without `--seed`.
void seed_rng_from_device();

// Uniform whole number in [low, high], both included.
long long random_int(long long low, long long high);
// Uniform real in [low, high).
double random_real(double low, double high);
// Uniform index in [0, size).
std::size_t random_index(std::size_t size);

}  // namespace velmora
