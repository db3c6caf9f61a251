#pragma once
#include "logic/services/service_slot.h"
// Skill-object rules the battle needs. Provided by the skill-object package
// (skill_obj_manager, installed at start-up); the null stand-in answers as if the provider
// had nothing to add. The skill targets are the skill target service's.

namespace vesk::logic::ability {
class ability_container;
}

namespace vesk::logic::services {

class skill_obj_service {
 public:
  virtual ~skill_obj_service() = default;

  // The chance that a unit's skill fires: its base probability plus what its
  // abilities add.
  virtual double get_prob(int in_skill_index, const ability::ability_container* in_ability, double in_base_prob) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_skill_obj_service : public skill_obj_service {
 public:
  double get_prob(int, const ability::ability_container*, double in_base_prob) override { return in_base_prob; }
};

VESK_SERVICE_SLOT(skill_obj_service, skill_objs, "obj/skill_obj/skill_obj_installer.cpp")

}  // namespace vesk::logic::services
