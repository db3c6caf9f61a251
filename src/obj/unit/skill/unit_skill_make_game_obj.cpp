/*
 * Supplies summoning skills with the steps for field objects: finding the list of the caster's
 * team, making one object, counting the caster's own and replacing them with a new column. Objects
 * are matched by index together with the maker's id, so another caster's objects of the same index
 * are left alone.
 */
#include "obj/unit/skill/unit_skill_make_game_obj.h"

#include "logic/battle/battle_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/game_obj_parts.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::unit::skill {

std::shared_ptr<unit_list> unit_skill_make_game_obj::game_obj_list_using_team() const {
  return unit_ ? logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(unit_->team()) : nullptr;
}

bool unit_skill_make_game_obj::make_obj_internal(int in_index, double in_x, double in_y, unit_list* in_list,
                                                 double in_live_duration, std::any in_additional_info,
                                                 const summon_buffs& in_buffs, bool in_need_effect,
                                                 bool in_use_stat_ratio) const {
  if (!unit_ || !unit_->stat() || !unit_->data()) return false;
  auto& objs = joined_game_obj_parts();
  // The list is checked before use, since the joined parts must recognise it as a field-object
  // list before objects go into it.
  if (!in_list || !objs.is_game_obj_list(*in_list)) return false;
  const auto* st = unit_->stat();
  // The order is attack, skill attack, defence, skill defence, hp; the first four are the caster's
  // origin values, while hp is its current maximum.
  const game_obj_parts::stats origin{st->origin_attack_add_infinity(), st->origin_skill_attack_add_infinity(),
                                     st->origin_defence(), st->origin_skill_defence(), unit_->max_hp()};
  return objs.make_game_obj(in_index, unit_->id(), unit_->lv(), 0, 0, 0, in_x, in_y, *in_list, origin, in_live_duration,
                            std::move(in_additional_info), in_buffs, in_need_effect, in_use_stat_ratio, unit_);
}

// Answers 0 when there is no caster or no list.
int unit_skill_make_game_obj::live_count(int in_index) const {
  const auto list = game_obj_list_using_team();
  return list && unit_ ? list->get_same_unit_count(in_index, unit_->id()) : 0;
}

bool unit_skill_make_game_obj::replace_column(int in_index, int in_count, double in_x, double in_step,
                                              double in_live_duration, const std::any& in_additional_info,
                                              const summon_buffs& in_buffs) const {
  const auto list = game_obj_list_using_team();
  if (!unit_ || !list) return false;
  // Removal has to come before the column is made: the new objects carry the same index and maker
  // id and would be removed too.
  list->remove_item_using_index_and_maker_id(in_index, unit_->id(), true);
  // The callback captures locals by reference, so it is valid only during this call. Each object
  // gets its own copy of the additional info, because make_obj_internal takes it by value.
  place_column(in_count, unit_enum::UNIT_TYPE_GAME_OBJ, in_index, in_x, in_step, nullptr,
               [&](int, const logic::util::position& in_at) {
                 make_obj_internal(in_index, in_at.x, in_at.y, list.get(), in_live_duration, in_additional_info,
                                   in_buffs, false, true);
               });
  return true;
}

}  // namespace vesk::obj::unit::skill
