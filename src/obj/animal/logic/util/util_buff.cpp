/*
 * Rebuilds the animal part of the global buffs by clearing it for one team and adding the buffs of
 * that team's animals again. The player is team 1, over the dungeons the buff manager lists; the
 * opponent is team 2, in the PvP dungeon alone. Both sides share add_animals and differ only in
 * the store, team and dungeons they pass. The clearing must come first, so that nothing from an
 * earlier build is left beside the new entries.
 */
#include "obj/animal/logic/util/util_buff.h"

#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/global_buff/global_buff_manager.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::animal::logic::util {

namespace {

using ::vesk::logic::global_buff::global_buff_enum;
using ::vesk::logic::global_buff::global_buff_manager;
using store = info::animal_info_manager::store;

constexpr int PART = static_cast<int>(global_buff_enum::PART_ANIMAL);

void add_animals(const store& in_store, int in_team, const std::vector<int32_t>& in_dungeons) {
  auto& buffs = global_buff_manager::getInstance();
  for (int index : in_store.index_vec) {
    if (index < 0) continue;
    auto it = in_store.items.find(index);
    auto record = animal_manager::getInstance().get_data(index);
    // The index list and the item map are separate, so a listed animal may lack its item or its
    // record; it is skipped and the others still count.
    if (it == in_store.items.end() || !it->second || !record) continue;
    const auto& owned = *it->second;
    for (int32_t dungeon : in_dungeons) {
      if (dungeon < 0) continue;
      if (const auto* chosen = owned.select_buff_ability()) buffs.add(in_team, dungeon, PART, chosen);
      // An ability counts from its enable level on: one set to 10 is added at level 10 but not at
      // 9.
      for (const auto& special : record->special_ability_vec())
        if (special.enable_lv() <= owned.lv()) buffs.add(in_team, dungeon, PART, &special.ability());
    }
  }
}

}  // namespace

bool util_buff::refresh_global_buff(bool in_need_dispatch) const {
  auto& buffs = global_buff_manager::getInstance();
  const auto dungeons = buffs.dungeon_index_vec();
  if (dungeons.empty()) return false;
  for (int32_t dungeon : dungeons)
    if (dungeon >= 0) buffs.reset_part(1, dungeon, PART);
  const auto& owned = info::animal_info_manager::getInstance();
  // Checked after the clearing, so a player without animals also loses the old buffs, although the
  // result is false.
  if (owned.index_vec().empty()) return false;
  add_animals(owned.data(), 1, dungeons);
  auto& units = ::vesk::obj::unit::unit_manager::getInstance();
  // The units are told only once the new buffs are in place, whichever of the two ways is used.
  if (in_need_dispatch)
    units.dispatch_refresh_stat(-1);
  else
    units.reset_did_refresh_stat();
  return true;
}

bool util_buff::refresh_global_buff_enemy() const {
  const std::vector<int32_t> dungeons = {common_lib::stage::stage_enum::ID_DUNGEON_PVP};
  global_buff_manager::getInstance().reset_part(2, common_lib::stage::stage_enum::ID_DUNGEON_PVP, PART);
  const auto* enemy = info::animal_info_manager::getInstance().data_enemy();
  // As on the player's side, a missing or empty opponent leaves the part cleared and gives false.
  if (!enemy || enemy->index_vec.empty()) return false;
  add_animals(*enemy, 2, dungeons);
  return true;
}

}  // namespace vesk::obj::animal::logic::util
