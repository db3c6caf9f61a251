// The unit core's providers, joined to the start-up list: the skill targets and the
// bleeding some skills lay when cast (skill_target_service), and the unit records made of
// the kinds' shares (unit_record_service, unit_record_parts).
#include <memory>
#include <vector>

#include "logic/services/registry.h"
#include "logic/services/skill_target_service.h"
#include "logic/services/start_up.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_record_parts.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill_target.h"

namespace vesk::obj::unit {

namespace {

struct skill_targets : ::vesk::logic::services::skill_target_service {
  std::vector<unit_ptr> find_target(int in_team, unit* in_from, int in_skill_index, int in_action_type,
                                    int in_target_type, int in_target_team, bool in_is_for_use) override {
    return util::util_skill_target::getInstance().find_target(in_team, in_from, in_skill_index, in_action_type,
                                                              in_target_type, in_target_team, in_is_for_use);
  }
  bool use_bleeding_when_skill_use(unit* in_from, const std::vector<unit_ptr>& in_targets,
                                   int in_ability_index) override {
    return util::util_ability::getInstance().use_bleeding_when_skill_use(in_from, in_targets, in_ability_index);
  }
};

void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::unit_record_service>(
      std::make_shared<unit_record_parts>());
  ::vesk::logic::services::registry::install<::vesk::logic::services::skill_target_service>(
      std::make_shared<skill_targets>());
}

}  // namespace

VESK_START_UP(providers, unit, &install_providers)

}  // namespace vesk::obj::unit
