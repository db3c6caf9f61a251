#pragma once
// The shown stage. Provided by the stage manager of the shell; installed at start-up.
// The base answers as if the provider had nothing to do.
#include <cstdint>

namespace vesk::logic::services {

class stage_service {
 public:
  virtual ~stage_service() = default;

  // Id of the shown stage (1 world lobby, 2 login); -1 before the shell runs.
  virtual int32_t current_stage_id() { return -1; }
  // Shows another stage; false when there is no such stage or it is shown.
  virtual bool change_stage(int32_t in_stage_id) {
    (void)in_stage_id;
    return false;
  }
};

}  // namespace vesk::logic::services
