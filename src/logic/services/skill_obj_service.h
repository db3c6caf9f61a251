#pragma once
// Skill-object rules the battle needs. Provided by the skill-object package
// (skill_obj_manager, installed at start-up); the base answers as if the provider had
// nothing to add.

namespace vesk::logic::ability {
class ability_container;
}

namespace vesk::logic::services {

class skill_obj_service {
 public:
  virtual ~skill_obj_service() = default;

  // The chance that a unit's skill fires: its base probability plus what its
  // abilities add.
  virtual double get_prob(int in_skill_index, const ability::ability_container* in_ability, double in_base_prob) {
    (void)in_skill_index, (void)in_ability;
    return in_base_prob;
  }
};

}  // namespace vesk::logic::services
