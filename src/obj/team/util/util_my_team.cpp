/*
 * Binds the shared side utility to the player's team. Units come from the my_team object when the
 * side has one, else straight from battle_manager, so target vectors can still be built without a
 * side.
 */
#include "obj/team/util/util_my_team.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"

namespace vesk::obj::team::util {

util_my_team& util_my_team::getInstance() {
  static util_my_team instance;
  return instance;
}

void util_my_team::init() {
  // A screen 1000 wide gives a home line of 300.
  home_pos_x_ = logic::enums::WIDTH * 0.5 - 200;
  start_pos_x_ = -100;
}

team_abstract* util_my_team::team() const { return logic::battle::battle_manager::getInstance().my_team().get(); }

util_team_abstract::unit_ptr util_my_team::hero() const {
  if (auto* side = dynamic_cast<my_team*>(team())) return side->hero();
  return logic::battle::battle_manager::getInstance().hero();
}

// get_unit() picks a list by its position, so both returns must keep this order.
std::vector<util_team_abstract::list_ptr> util_my_team::lists() const {
  if (auto* side = dynamic_cast<my_team*>(team()))
    return {side->pet_list(), side->game_obj_list(), side->monster_list()};
  const auto& bm = logic::battle::battle_manager::getInstance();
  return {bm.my_pet_list(), bm.my_game_obj_list(), bm.my_monster_list()};
}

bool util_my_team::revival_all_hero(const unit_ptr& in_hero, bool in_is_show_notice) const {
  if (!in_hero) return false;
  if (!in_hero->revival(1, in_is_show_notice)) in_hero->revival_hp(1);
  return true;
}

bool util_my_team::refresh_start_pos_except_hero(bool in_is_in_battle, double in_first_x, bool in_change_y,
                                                 bool in_set_as_home) const {
  // in_first_x is used as the file's first edge as it is; the heroine is passed only to be left
  // out.
  return place_start_file(hero(), in_first_x, in_is_in_battle, in_change_y, in_set_as_home);
}

}  // namespace vesk::obj::team::util
