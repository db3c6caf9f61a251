/*
 * Picks the damage type of a hit by going from the most specific source to the least: the skill
 * flag, the bullet type's own entry, then the map for the shooter's kind. The normal type is the
 * answer when none of them decides.
 */
#include "obj/bullet/logic/util/util_bullet.h"

#include "logic/converter/damage_type/converter_bullet_damage_manager.h"
#include "logic/converter/damage_type/converter_game_obj_damage_manager.h"
#include "logic/converter/damage_type/converter_monster_big_damage_manager.h"
#include "logic/converter/damage_type/converter_monster_damage_manager.h"
#include "logic/converter/damage_type/converter_pet_damage_manager.h"
#include "obj/bullet/logic/data/bullet_obj_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::bullet::logic::util {

using ::vesk::obj::unit::unit_enum;
namespace dt = ::vesk::logic::converter::damage_type;

int32_t util_bullet::get_damage_type(const data::bullet_obj_data* in_data) const {
  if (!in_data) return unit_enum::DAMAGE_TYPE_NORMAL;
  auto from = in_data->from();
  // Comes before the skill test, so even a skill shot counts as normal once its shooter is gone.
  if (!from) return unit_enum::DAMAGE_TYPE_NORMAL;
  if (in_data->is_skill_attack()) return unit_enum::DAMAGE_TYPE_SKILL;
  const int32_t by_bullet = dt::converter_bullet_damage_manager::getInstance().get_damage_type(in_data->bullet_type());
  // A bullet type with an entry wins over the shooter's maps; -1 means it has none.
  if (by_bullet != -1) return by_bullet;
  int32_t found = -1;
  switch (from->unit_type()) {
    case unit_enum::UNIT_TYPE_MONSTER:
      found = dt::converter_monster_damage_manager::getInstance().get_damage_type(from->index());
      break;
    case unit_enum::UNIT_TYPE_PET:
      found = dt::converter_pet_damage_manager::getInstance().get_damage_type(from->index());
      break;
    case unit_enum::UNIT_TYPE_GAME_OBJ:
      found = dt::converter_game_obj_damage_manager::getInstance().get_damage_type(from->index());
      break;
    case unit_enum::UNIT_TYPE_MONSTER_BIG:
      found = dt::converter_monster_big_damage_manager::getInstance().get_damage_type(from->index());
      break;
    default:
      break;
  }
  // Unit kinds outside the switch leave found at -1, as does a map that answers -1, and both end
  // up as the normal type.
  return found < 0 ? unit_enum::DAMAGE_TYPE_NORMAL : found;
}

}  // namespace vesk::obj::bullet::logic::util
