// The stage manager's provider of the shown stage (stage_service), joined to the start-up
// list.
#include <cstdint>
#include <memory>

#include "common_lib/stage/stage_manager.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/services/start_up.h"

namespace vesk::common_lib::stage {

namespace {

struct shown_stage : ::vesk::logic::services::stage_service {
  int32_t current_stage_id() override { return static_cast<int32_t>(stage_manager::getInstance().current_stage_id()); }
  bool change_stage(int32_t in_stage_id) override {
    return in_stage_id >= 0 && stage_manager::getInstance().change_stage(static_cast<unsigned>(in_stage_id));
  }
};

void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::stage_service>(std::make_shared<shown_stage>());
}

}  // namespace

VESK_START_UP(providers, stage, &install_providers)

}  // namespace vesk::common_lib::stage
