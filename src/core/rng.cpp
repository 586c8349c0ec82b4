/*
 * Draws random numbers from the engine held with the world state; every function goes through
 * rng(), so seeding affects all later draws here.
 */
#include "core/rng.h"

#include <cmath>
#include <stdexcept>

#include "core/world_tables.h"

namespace velmora {

RandomEngine& rng() { return random_engine(cache()); }

void seed_rng(std::uint64_t seed) { rng().seed(seed); }

void seed_rng_from_device() {
  std::random_device device;
  // Two 32-bit draws fill the high and low halves of the seed.
  rng().seed((static_cast<std::uint64_t>(device()) << 32) | device());
}

long long random_int(long long low, long long high) {
  if (low > high) throw std::invalid_argument("random_int: empty range");
  return std::uniform_int_distribution<long long>(low, high)(rng());
}

double random_real(double low, double high) {
  // Written as a negation so that NaN bounds return early too; 5, 5 gives 5.
  if (!(low < high)) return low;
  double value = std::uniform_real_distribution<double>(low, high)(rng());
  // Rounding can land a draw exactly on `high`; callers rely on the half-open range.
  if (value >= high) value = std::nextafter(high, low);
  return value;
}

std::size_t random_index(std::size_t size) {
  if (size == 0) throw std::invalid_argument("random_index: no elements to choose from");
  // Both bounds are inclusive: size 3 gives 0 to 2.
  return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng());
}

}  // namespace velmora
