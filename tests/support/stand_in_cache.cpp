// Stand-in until the world state lands on main; deleted when merging.
#include "core/cache.h"

namespace velmora {

Cache& cache() {
  static Cache instance;
  return instance;
}

}  // namespace velmora
