// Stand-in until the random engine lands on main; deleted when merging.
#include "core/rng.h"

namespace velmora {

RandomEngine& rng() {
  static RandomEngine engine(1);
  return engine;
}

void seed_rng(std::uint64_t seed) { rng().seed(seed); }

long long random_int(long long low, long long high) {
  return std::uniform_int_distribution<long long>(low, high)(rng());
}

double random_real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng()); }

std::size_t random_index(std::size_t size) {
  return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng());
}

}  // namespace velmora
