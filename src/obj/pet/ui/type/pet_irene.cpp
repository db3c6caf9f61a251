/*
 * Surrounds the pet with helpers whenever it is reset in a battle stage. After the base reset it
 * swaps the two guards for fresh ones carrying the pet's present stats, then tries to add the
 * partner pet. Both steps are optional: their results are ignored, and the reset still counts as
 * done.
 */
#include "obj/pet/ui/type/pet_irene.h"

#include <algorithm>

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/game_obj_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::pet::ui::type {

namespace {
using ::vesk::obj::unit::unit_enum;
int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }
}  // namespace

bool pet_irene::reset() {
  if (!pet::reset()) return false;
  // Outside battle stages the reset succeeds without any helpers.
  if (!common_lib::stage::stage_manager::is_ingame_stage(current_stage())) return true;
  make_guards();
  make_kai();
  return true;
}

bool pet_irene::make_guards() {
  auto list = ::vesk::logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(team_);
  if (list) {
    // Removes by this unit's id, so guards of another maker stay. It runs before the checks below,
    // so old guards go even when new ones can't be made.
    for (int index : {GAME_OBJ_GUARD, GAME_OBJ_LANCE_GUARD})
      list->remove_item_using_index_and_maker_id(index, id_, false);
  }
  const auto* st = stat();
  const auto* abilities = ability_data();
  if (!list || !st || !data() || !abilities) return false;
  ::vesk::logic::services::game_obj_make_order order;
  // Sets the guards 100 off the pet's edge: to the left for the player's team, to the right for
  // the other. With left() at 300, a player guard gets x 200.
  order.x = team_ == unit_enum::TEAM_MY ? left() - GUARD_GAP_X : right() + GUARD_GAP_X;
  order.maker_id = id_;
  order.owner = this;
  order.lv = ::vesk::obj::unit::unit_manager::getInstance().get_lv_using_dungeon(lv(), current_stage());
  order.reinforcement_lv = reinforcement_lv();
  order.star = star();
  order.transcedence_lv = transcedence_lv();
  order.attack = st->attack();
  order.skill_attack = st->skill_attack();
  order.defence = st->defence();
  order.skill_defence = st->skill_defence();
  order.max_hp = max_hp();
  order.attack_buff_ratio = abilities->get_ratio(ABILITY_GUARD_ATTACK, true);
  order.defence_buff_ratio = abilities->get_ratio(ABILITY_GUARD_DEFENCE, true);
  auto& objs = ::vesk::logic::services::game_objs();
  bool made = true;
  // One order serves both guards; just index and y change, to 20 below and 20 above the pet's y
  // value.
  for (auto [index, dy] : {std::pair{GAME_OBJ_GUARD, -GUARD_GAP_Y}, std::pair{GAME_OBJ_LANCE_GUARD, GUARD_GAP_Y}}) {
    order.index = index;
    order.y = y() + dy;
    // The make call stands left of the && so that the second guard is still tried after the first
    // failed; the result is true when both were made.
    made = objs.make_game_obj(order) && made;
  }
  return made;
}

bool pet_irene::make_kai() {
  if (team_ != unit_enum::TEAM_MY || !logic::pet_manager::getInstance().is_enable_kai_dual()) return false;
  // The cast gives null when the battle's list is of another kind, and the method then returns
  // false.
  auto list =
      std::dynamic_pointer_cast<my_pet_list>(::vesk::logic::battle::battle_manager::getInstance().my_pet_list());
  const auto* kai = logic::info::pet_info_manager::getInstance().get_item(logic::pet_enum::INDEX_KAI);
  if (!list || !kai) return false;
  // Caps the partner at its own top level: with this pet at 120 and a maximum of 100, it joins at
  // 100.
  const int level = std::min(lv(), kai->lv_max());
  return list->make_item(logic::pet_enum::INDEX_KAI, true, true, level) != nullptr;
}

}  // namespace vesk::obj::pet::ui::type
