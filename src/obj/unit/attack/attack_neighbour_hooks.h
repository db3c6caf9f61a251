#pragma once
// What the attack kinds ask of other subsystems. Unset hooks answer as an absent
// service would (no monster type, no summon, no iron ball); the bullet hook's default
// hands the shot to the bullet manager (tests replace it to watch the shots).
// The monster type and the summon answer from the monster service.
// TODO: util_skill.use_skill_using_target replaces the iron-ball hook.
#include <functional>
#include <memory>
#include <vector>

#include "obj/unit/attack/attack_shot.h"

namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::obj::unit::attack {

struct attack_neighbour_hooks {
  std::function<bool(const attack_shot&)> make_bullet;
  // -1 for a unit that is no monster or big boss.
  std::function<int(const unit&)> monster_type;
  // The iron ball (skill 67) on the targets, with the attacker's skill attack values.
  std::function<bool(unit& in_unit, const std::vector<std::shared_ptr<unit>>& in_targets)> use_iron_ball;
  std::function<bool(unit& in_maker, int in_monster_index, double in_x, double in_y, unit_list& in_list, double in_atk,
                     double in_skill_atk, double in_def, double in_skill_def, double in_hp)>
      make_monster_using_summon;

  static attack_neighbour_hooks& getInstance();
  void clear();

 private:
  attack_neighbour_hooks() { clear(); }
};

}  // namespace vesk::obj::unit::attack
