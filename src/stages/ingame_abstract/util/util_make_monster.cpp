/*
 * Prepares a wave in steps that build on each other: the enemy side is cleared, entries are queued
 * on its reserve list, and load_enemy turns that list into units. pick_normal stands apart and
 * only chooses monster indices for the caller to queue.
 */
#include "stages/ingame_abstract/util/util_make_monster.h"

#include <algorithm>
#include <any>

#include "logic/battle/battle_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/clock.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::util {

using logic::battle::battle_manager;

bool util_make_monster::reset_enemy() {
  const auto& side = battle_manager::getInstance().enemy_team();
  if (!side) return false;
  side->clear_items();
  side->reset_dead_index();
  return true;
}

bool util_make_monster::add_reserve(int in_team, int in_unit_type, int in_unit_index, int in_lv,
                                    int in_reinforcement_lv, int in_transcedence_lv, int in_star, int in_ingame_type,
                                    int in_drooby_change_unit_type, int in_drooby_change_unit_index, double in_hp,
                                    int in_make_type, int in_maker_id) {
  auto side = battle_manager::getInstance().get_team(in_team);
  if (!side || in_unit_type < 0 || in_unit_index < 0 || in_lv < 1) return false;
  std::any extra;
  // The spawn details, such as hit points and maker, reach the team only inside this record; for
  // other unit types those arguments are dropped.
  if (in_unit_type == obj::unit::unit_enum::UNIT_TYPE_MONSTER) {
    extra = ::vesk::obj::unit::data::monster_reserve_data(in_ingame_type, in_drooby_change_unit_type,
                                                          in_drooby_change_unit_index, false, 0, in_hp, in_make_type,
                                                          in_maker_id);
  }
  return side->add_reserve_item(in_unit_type, in_unit_index, in_lv, in_reinforcement_lv, in_transcedence_lv, in_star,
                                std::move(extra));
}

bool util_make_monster::load_enemy(stage_ingame_abstract* in_stage, bool in_use_loader) {
  const auto& side = battle_manager::getInstance().enemy_team();
  if (!side) return false;
  const auto* items = side->unit_reserved_items();
  if (!items || items->empty()) return false;
  obj::unit::unit_manager::getInstance().refresh_enemy_global_buff(items);
  // The loader makes the units when its job completes; when it has nothing to load
  // (or there is no loader) they are made now.
  if (in_use_loader && in_stage && in_stage->load_monster_asset(items)) return true;
  return side->make_reserved_item();
}

std::vector<int> util_make_monster::pick_normal(const std::vector<int>& in_list, int in_count, int in_already) {
  constexpr int MAX_FAILURES = 50;
  std::vector<int> out;
  if (in_list.empty()) return out;
  const int cap = in_count > 7 ? 3 : 2;
  // Units already placed count toward the wave size but not toward the cap per kind. With kinds 4
  // and 9, a count of 6 and 1 placed, the result holds 4 and 9 twice each, and the wave ends one
  // short.
  int count = in_already;
  int failures = 0;
  size_t next = 0;
  while (count < in_count && failures <= MAX_FAILURES) {
    int index;
    // The pass in list order does not test the cap; only the random draws do.
    if (next < in_list.size()) {
      index = in_list[next++];
    } else {
      index = in_list[static_cast<size_t>(platform::random_int(0, static_cast<int>(in_list.size()) - 1))];
      if (std::count(out.begin(), out.end(), index) >= cap) {
        ++failures;
        continue;
      }
    }
    out.push_back(index);
    ++count;
    // Only refusals in a row count, so a successful draw gives the next one the full allowance.
    failures = 0;
  }
  return out;
}

}  // namespace vesk::stages::ingame_abstract::util
