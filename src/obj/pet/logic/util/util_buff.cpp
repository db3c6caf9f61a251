/*
 * Rebuilds the pet part of the global buff store for one side and one dungeon: the part is
 * cleared, then each pet of the party adds its contributions again. The player's and the
 * opponent's refresh share the per-pet step, which only adds, so the clear has to come first. The
 * player's side remembers which dungeons were built and skips them unless forced.
 */
#include "obj/pet/logic/util/util_buff.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_dungeon_parts.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::pet::logic::util {

namespace {

auto& store() { return ::vesk::logic::global_buff::global_buff_manager::getInstance(); }

}  // namespace

// True only when a party was walked; a negative dungeon, one already built or an empty party
// answers false.
bool util_buff::refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) {
  if (in_dungeon_index < 0) return false;
  if (!in_need_force && refresh_dic_.count(in_dungeon_index)) return false;
  // Marked before the party is read: a dungeon with an empty party counts as built.
  refresh_dic_[in_dungeon_index] = true;
  // Cleared before the party is looked at, so a party that has become empty does not keep its
  // former buffs.
  store().reset_part(1, in_dungeon_index, PART_PET);
  const auto* party = pet_manager::getInstance().get_party_data_vec(in_dungeon_index);
  if (!party || party->empty()) return false;
  auto& units = unit::unit_manager::getInstance();
  auto& pets = info::pet_info_manager::getInstance();
  for (int32_t pet : *party) {
    const auto* info = pet < 0 ? nullptr : pets.get_item(pet);
    if (!info) continue;
    // The level comes from the unit manager for this dungeon, so the level specials are judged by
    // that answer and not directly by the pet's own level.
    refresh_global_buff_item(pet, 1, info->star(), in_dungeon_index,
                             units.get_lv_using_dungeon(info->level(), in_dungeon_index), info->reinforcement_lv());
  }
  if (in_need_dispatch)
    units.dispatch_refresh_stat(-1);
  else
    units.reset_did_refresh_stat();
  return true;
}

// Keeps no built mark, so each call clears and builds again.
bool util_buff::refresh_global_buff_enemy() {
  store().reset_part(2, common_lib::stage::stage_enum::ID_DUNGEON_PVP, PART_PET);
  const auto* party = joined_pet_dungeon_parts().get_party_data_enemy(common_lib::stage::stage_enum::ID_DUNGEON_PVP);
  if (!party || party->empty()) return false;
  auto& pets = info::pet_info_manager::getInstance();
  for (int32_t pet : *party) {
    const auto* info = pet < 0 ? nullptr : pets.get_item_enemy(pet);
    // The opponent's pets always count at level 1.
    if (info)
      refresh_global_buff_item(pet, 2, info->star(), common_lib::stage::stage_enum::ID_DUNGEON_PVP, 1,
                               info->reinforcement_lv());
  }
  return true;
}

bool util_buff::refresh_global_buff_item(int32_t in_pet_index, int32_t in_team, int32_t in_star,
                                         int32_t in_dungeon_index, int32_t in_lv, int32_t in_reinforcement_lv) {
  auto row = in_pet_index < 0 ? nullptr : data::local_data::getInstance().get_data_using_index(in_pet_index);
  if (!row) return false;
  unit::unit_manager::getInstance().refresh_global_buff_skill(in_team, PART_PET, row->base_stat(), in_dungeon_index);
  store().add(in_team, in_dungeon_index, PART_PET, row->ability_data());
  // A star below 1 means the table's star is used.
  const int32_t star = in_star < 1 ? row->star() : in_star;
  // Star abilities add up from grade 3: a pet at star 5 brings grades 3, 4 and 5, one at star 2
  // brings none.
  for (int32_t grade = 3; grade <= star; ++grade)
    store().add(in_team, in_dungeon_index, PART_PET, row->get_ability_item(grade));
  // Expedition parties get no level or reinforcement specials.
  if (common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index)) return true;
  // Every special whose enable level is reached counts, not just the highest. With specials at 10,
  // 20 and 30, level 20 adds the first two.
  if (in_lv >= 1)
    if (const auto& by_lv = row->special_ability_using_lv())
      for (const auto& a : *by_lv)
        if (in_lv >= a.enable_lv()) store().add(in_team, in_dungeon_index, PART_PET, &a.ability());
  if (in_reinforcement_lv >= 1)
    if (const auto& by_reinforcement = row->special_ability_using_reinforcement_lv())
      for (const auto& a : *by_reinforcement)
        if (in_reinforcement_lv >= a.enable_lv()) store().add(in_team, in_dungeon_index, PART_PET, &a.ability());
  return true;
}

}  // namespace vesk::obj::pet::logic::util
