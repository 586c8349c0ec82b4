/*
 * Holds the one world state and the mutex that guards it. WorldLock marks its thread in a
 * thread-local flag; WorldUnlockWhileWaiting reads that flag to decide whether to give the lock
 * up, and takes it back in its destructor.
 */
#include "core/cache.h"
#include "core/cache_fields.h"

#include <cassert>

namespace velmora {

VELMORA_DEFINE_MEMBERWISE(Character);

VELMORA_DEFINE_MEMBERWISE(Cache);

Cache& cache() {
  static Cache instance;
  return instance;
}

std::mutex& world_mutex() {
  static std::mutex mutex;
  return mutex;
}

namespace {

// Only the thread that took the lock through a WorldLock may release it while it waits.
thread_local bool world_lock_held = false;

}  // namespace

WorldLock::WorldLock() {
  assert(!world_lock_held && "the world lock is not recursive");
  world_mutex().lock();
  world_lock_held = true;
}

WorldLock::~WorldLock() {
  world_lock_held = false;
  world_mutex().unlock();
}

bool WorldLock::held_here() { return world_lock_held; }

WorldUnlockWhileWaiting::WorldUnlockWhileWaiting() {
  if (!world_lock_held) return;
  world_lock_held = false;
  world_mutex().unlock();
  released_ = true;
}

WorldUnlockWhileWaiting::~WorldUnlockWhileWaiting() {
  if (!released_) return;
  world_mutex().lock();
  world_lock_held = true;
}

Cache snapshot_world() {
  std::lock_guard lock(world_mutex());
  // The returned copy is built before `lock` is destroyed, so it is complete before the mutex
  // opens.
  return cache();
}

}  // namespace velmora
