#pragma once
// A test's process-wide state from a clean start: everything on the one list
// (process/process_wide.h) is reset when the object is made and again when it goes, so no test
// sees what another left behind and none restores a global by hand. Make it the fixture's
// first member: what later members install (tables, a town) then stands on the clean state,
// and is gone with it.
#include "process/process_wide.h"

namespace velmora::test {

class FreshProcessState {
 public:
  FreshProcessState() { reset_process_wide_state(); }
  ~FreshProcessState() { reset_process_wide_state(); }
  FreshProcessState(const FreshProcessState&) = delete;
  FreshProcessState& operator=(const FreshProcessState&) = delete;
};

}  // namespace velmora::test
