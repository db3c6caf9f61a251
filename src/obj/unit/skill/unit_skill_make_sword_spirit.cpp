/*
 * Allows one spirit at a time and makes it with buffs and a life taken from the caster's
 * abilities. The endless ability changes two things together: the life becomes unlimited and the
 * skill's use count starts to matter. make_obj repeats the is_enable_use test, then needs the list
 * and a free height before it summons.
 */
#include "obj/unit/skill/unit_skill_make_sword_spirit.h"

#include "logic/ability/ability_container.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int GAME_OBJ_SWORD_SPIRIT = 18;
constexpr int SWORD_SPIRIT_ATK_ADD = 172;
constexpr int SWORD_SPIRIT_DEF_ADD = 173;
constexpr int SWORD_SPIRIT_DURATION_INFINITY = 174;
constexpr int SWORD_SPIRIT_ALL_STAT_ADD = 321;
}  // namespace

bool unit_skill_make_sword_spirit::is_enable_use() const {
  if (!unit_ || live_count(GAME_OBJ_SWORD_SPIRIT) > 0) return false;
  // An endless spirit is summoned once per fight, even after it dies.
  const bool endless = unit_->ability_data() && unit_->ability_data()->has_ability(SWORD_SPIRIT_DURATION_INFINITY);
  // An endless spirit needs a use count of 0, and missing unit data refuses it; a timed one may
  // return whenever none lives.
  return !endless || (unit_->data() && unit_->data()->use_skill_count() < 1);
}

bool unit_skill_make_sword_spirit::make_obj() {
  if (!is_enable_use() || !unit_->ability_data()) return false;
  const auto list = game_obj_list_using_team();
  if (!list) return false;
  const auto& abilities = *unit_->ability_data();
  // Searches from the side's home x and the middle lane, upward. The spirit's x is taken from the
  // caster instead.
  const auto at = find_home_pos(unit_->team(), unit_enum::UNIT_TYPE_GAME_OBJ, GAME_OBJ_SWORD_SPIRIT, -1, -1, -1);
  if (!at) return false;
  const double all = abilities.get_ratio(SWORD_SPIRIT_ALL_STAT_ADD, true);
  // The shared bonus goes into all five fields: attack 0.3 with a shared 0.1 gives 0.4 for attack
  // and 0.1 for the fields without a bonus of their own.
  const summon_buffs buffs{abilities.get_ratio(SWORD_SPIRIT_ATK_ADD, true) + all, all,
                           abilities.get_ratio(SWORD_SPIRIT_DEF_ADD, true) + all, all, all};
  const double life = abilities.has_ability(SWORD_SPIRIT_DURATION_INFINITY) ? -1 : unit_->skill_duration();
  return make_obj_internal(GAME_OBJ_SWORD_SPIRIT, unit_manager::getInstance().new_pos_x_from_unit(unit_), at->y,
                           list.get(), life, {}, buffs, false, true);
}

}  // namespace vesk::obj::unit::skill
