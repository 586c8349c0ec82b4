#include "core/cache.h"

namespace velmora {

Cache& cache() {
  static Cache instance;
  return instance;
}

}  // namespace velmora
