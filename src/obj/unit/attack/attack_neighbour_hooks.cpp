/*
 * Keeps one process-wide table of replaceable calls and fills it with defaults that mostly forward
 * to the bullet and monster managers. The first getInstance() builds the table and hands clear()
 * to the reset registry, so running clear() again puts the defaults back over whatever was
 * assigned since.
 */
#include "obj/unit/attack/attack_neighbour_hooks.h"

#include "obj/bullet/logic/bullet_manager.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::unit::attack {

attack_neighbour_hooks& attack_neighbour_hooks::getInstance() {
  static attack_neighbour_hooks instance;
  // A static initialiser runs once, so repeated getInstance() calls do not join the registry
  // again.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void attack_neighbour_hooks::clear() {
  make_bullet = [](const attack_shot& in_shot) {
    return ::vesk::obj::bullet::logic::bullet_manager::getInstance().make_bullet(in_shot);
  };
  monster_type = [](const unit& in_unit) {
    return monster::logic::util::monster_manager::getInstance().get_monster_type(&in_unit);
  };
  // Left empty: calling an empty std::function throws, so a caller has to test this hook first.
  use_iron_ball = nullptr;
  make_monster_using_summon = [](unit& in_maker, int in_monster_index, double in_x, double in_y, unit_list& in_list,
                                 double in_atk, double in_skill_atk, double in_def, double in_skill_def, double in_hp) {
    return monster::logic::util::monster_manager::getInstance().make_monster_using_summon(
        in_monster_index, in_x, in_y, &in_maker, &in_list, in_atk, in_skill_atk, in_def, in_skill_def, in_hp, -1, true);
  };
}

}  // namespace vesk::obj::unit::attack
