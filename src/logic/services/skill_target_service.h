#pragma once
// What attack delivery asks of the skill package: the skill-target choice and the
// bleeding that some skills lay when cast. Provided by the unit rules (obj/unit, installed by the unit core's
// installer); the null stand-in answers as if it found nothing to do.
#include <memory>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::logic::services {

class skill_target_service {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  virtual ~skill_target_service() = default;

  // util_skill_target.find_target of the unit rules (installed by the unit core's installer);
  // the null stand-in finds nobody (weapon companions then fire nothing).
  virtual std::vector<unit_ptr> find_target(int in_team, obj::unit::unit* in_from, int in_skill_index,
                                            int in_action_type, int in_target_type, int in_target_team,
                                            bool in_is_for_use) = 0;
  // util_ability.use_bleeding_when_skill_use of the unit rules (installed by the unit
  // core's installer); the null stand-in lays no bleeding.
  virtual bool use_bleeding_when_skill_use(obj::unit::unit* in_from, const std::vector<unit_ptr>& in_targets,
                                           int in_ability_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_skill_target_service : public skill_target_service {
 public:
  std::vector<unit_ptr> find_target(int, obj::unit::unit*, int, int, int, int, bool) override { return {}; }
  bool use_bleeding_when_skill_use(obj::unit::unit*, const std::vector<unit_ptr>&, int) override { return false; }
};

VESK_SERVICE_SLOT(skill_target_service, skill_targets, "obj/unit/unit_installer.cpp")

}  // namespace vesk::logic::services
