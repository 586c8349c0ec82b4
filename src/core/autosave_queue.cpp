/*
 * Built on the first call; that initialisation is thread-safe in C++.
 */
#include "core/autosave_queue.h"

namespace velmora {

AutosaveQueue& autosave_queue() {
  static AutosaveQueue queue;
  return queue;
}

}  // namespace velmora
