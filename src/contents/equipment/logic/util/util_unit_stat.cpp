/*
 * Resolves worn equipment into stat sums and abilities for one side. Each public function starts
 * from a slot holder, given directly or found through loadout, and passes its parts through worn,
 * which settles whether an item counts. Stats are then added up by the stat manager in one map,
 * while abilities go straight into the caller's container. No result is kept between calls, so a
 * changed loadout shows only when the caller asks again.
 */
#include "contents/equipment/logic/util/util_unit_stat.h"

#include <array>
#include <memory>

#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "contents/equipment/logic/set_info/equipment_set_info.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "logic/ability/ability_container.h"
#include "obj/unit/info/hero_equipment_info.h"
#include "obj/unit/stat/stat_manager.h"

namespace vesk::contents::equipment::logic::util {

namespace {

using E = equipment_enum;

// A side other than TEAM_ENEMY reads the ordinary sets, so an unexpected value does not fail here.
std::shared_ptr<set_info::equipment_set_info> loadout(int32_t in_set_index, int32_t in_team) {
  auto& sets = set_info::equipment_set_info_manager::getInstance();
  return in_team == util_unit_stat::TEAM_ENEMY ? sets.get_info_enemy(in_set_index) : sets.get_info(in_set_index);
}

// The item worn on a part, none for an empty part, an unknown item or, while a PvP
// dungeon is shown, an item PvP refuses.
std::shared_ptr<info::equipment_info> worn(const obj::unit::info::unit_equipment_info& in_slots, uint32_t in_part,
                                           int32_t in_team) {
  // The slot stores an inventory index, not an equipment index; a negative one marks an empty
  // part.
  const int32_t index = in_slots.get_inventory_index(static_cast<int>(in_part));
  if (index < 0) return nullptr;
  auto& inventory = info::equipment_info_manager::getInstance();
  auto item = in_team == util_unit_stat::TEAM_ENEMY ? inventory.get_info_enemy_using_inventory_index(index)
                                                    : inventory.get_info_using_inventory_index(index);
  // Stats, item abilities and set pieces all come through here, so a refused item drops out of the
  // three together, on either side.
  if (item && common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_pvp() &&
      !equipment_manager::is_enable_equip_in_pvp(item->equipment_index()))
    return nullptr;
  return item;
}

// A null item is accepted so that callers can hand over the result of worn unchecked.
void add_item_abilities(::vesk::logic::ability::ability_container* in_container, const info::equipment_info* in_item) {
  if (!in_item || !in_item->ability_vec_data()) return;
  for (const auto& ability : *in_item->ability_vec_data()) (void)in_container->refresh_ability(ability, false);
}

}  // namespace

std::map<int32_t, double> util_unit_stat::stat_sums(const obj::unit::info::unit_equipment_info& in_slots,
                                                    int32_t in_team) {
  std::map<int32_t, double> sums;
  const auto& stats = obj::unit::stat::stat_manager::getInstance();
  for (int part : in_slots.index_vec()) {
    const auto item = worn(in_slots, static_cast<uint32_t>(part), in_team);
    if (!item) continue;
    const auto values = item->stat_include_reinforcement_vec();
    if (values) (void)stats.stat_buff_equipment(&sums, &*values);
  }
  return sums;
}

std::optional<std::map<int32_t, double>> util_unit_stat::hero_stat_sums(int32_t in_set_index, int32_t in_team) {
  const auto set = loadout(in_set_index, in_team);
  if (!set || !set->info()) return std::nullopt;
  return stat_sums(*set->info(), in_team);
}

bool util_unit_stat::add_hero_abilities(::vesk::logic::ability::ability_container* in_container, int32_t in_set_index,
                                        int32_t in_team) {
  const auto set = loadout(in_set_index, in_team);
  if (!in_container || !set || !set->info()) return false;
  static constexpr std::array<uint32_t, 5> PARTS = {E::PART_WEAPON, E::PART_SHIELD, E::PART_RING, E::PART_RING2,
                                                    E::PART_ARMOR};
  // Bases keep the order of PARTS, with -1 holding the place of an empty part, because the set
  // lookup takes them by position.
  std::array<int32_t, 5> bases{};
  for (std::size_t i = 0; i < PARTS.size(); ++i) {
    const auto item = worn(*set->info(), PARTS[i], in_team);
    bases[i] = item ? item->base_index() : -1;
    add_item_abilities(in_container, item.get());
  }
  const auto matches =
      set_data::local_data::getInstance().find_equip_set(bases[0], bases[1], bases[2], bases[3], bases[4]);
  // Having no set match is still a success, as the item abilities have been merged by now.
  if (!matches) return true;
  for (const auto& match : *matches) {
    if (!match.data) break;
    // Lower tiers stack with higher ones: a set_count of 4 asks for the abilities at 2, 3 and 4,
    // and a set_count of 1 asks for none.
    for (int32_t k = 2; k <= match.set_count; ++k) {
      if (const auto* ability = match.data->get_ability(k)) (void)in_container->refresh_ability(ability, false);
    }
  }
  return true;
}

bool util_unit_stat::add_pet_abilities(::vesk::logic::ability::ability_container* in_container,
                                       const obj::unit::info::unit_equipment_info* in_slots, int32_t in_team) {
  if (!in_container || !in_slots) return false;
  // The temporary shared pointer lives until the end of the statement, so the raw pointer stays
  // valid for the call.
  add_item_abilities(in_container, worn(*in_slots, E::PART_RING, in_team).get());
  return true;
}

}  // namespace vesk::contents::equipment::logic::util
