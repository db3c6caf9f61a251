#pragma once
// The shown stage. Provided by the stage manager of the shell; installed at start-up.
// The null stand-in answers as if the provider had nothing to do.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class stage_service {
 public:
  virtual ~stage_service() = default;

  // Id of the shown stage (1 world lobby, 2 login); -1 before the shell runs.
  virtual int32_t current_stage_id() = 0;
  // Shows another stage; false when there is no such stage or it is shown.
  virtual bool change_stage(int32_t in_stage_id) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_stage_service : public stage_service {
 public:
  int32_t current_stage_id() override { return -1; }
  bool change_stage(int32_t) override { return false; }
};

VESK_SERVICE_SLOT(stage_service, stages, "common_lib/stage/stage_installer.cpp")

}  // namespace vesk::logic::services
