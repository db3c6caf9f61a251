#pragma once
// Skill-object rules the battle needs. Provided by the skill-object package
// (skill_obj_manager, installed at start-up); the base answers as if the provider had
// nothing to add.

#include <memory>
#include <vector>

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit {
class unit;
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

  // TODO: util_skill_target.find_target of the skill package: the units a skill (or an
  // ability, skill -1) of the source takes for the side it searches, by action type,
  // target type and target side. The base finds none.
  virtual std::vector<std::shared_ptr<obj::unit::unit>> find_target(int in_team, obj::unit::unit* in_source,
                                                                    int in_skill_index, int in_action_type,
                                                                    int in_target_type, int in_target_side) {
    (void)in_team, (void)in_source, (void)in_skill_index, (void)in_action_type, (void)in_target_type,
        (void)in_target_side;
    return {};
  }
};

}  // namespace vesk::logic::services
