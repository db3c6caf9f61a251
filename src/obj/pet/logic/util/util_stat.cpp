/*
 * Fills a stat record and an ability set that the caller owns, rebuilding them in a fixed order:
 * base values, ring and ring pet, abilities, side buffs, PvP ratio. The abilities are gathered
 * before the buffs because the buff step is given the finished set. The side number decides
 * whether the player's or the opponent's equipment is read, and the dungeon index decides which
 * abilities and ratios apply.
 */
#include "obj/pet/logic/util/util_stat.h"

#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "logic/ability/ability_container.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::pet::logic::util {

namespace {
constexpr int UNIT_TYPE_PET = 1;
// Star abilities begin at grade 3, so a pet of star 1 or 2 gets none from the grade loop.
constexpr int STAR_ABILITY_GRADE_MIN = 3;
constexpr int TUTORIAL_BATTLE = 1;
constexpr int TUTORIAL_BATTLE_2 = 31;
constexpr int TEAM_ENEMY = 2;
}  // namespace

bool util_stat::refresh_stat(int32_t in_pet_index, unit::stat::unit_stat* in_stat,
                             ::vesk::logic::ability::ability_container* in_ability, int32_t in_lv,
                             int32_t in_reinforcement_lv, int32_t in_star, int32_t in_transcedence_lv,
                             const unit::info::unit_equipment_info* in_equipment,
                             const info::pet_equipment_ring_pet_info* in_ring_pet, int32_t in_dungeon_index,
                             int32_t in_team, bool in_tutorial_rule) const {
  // The checks come before the first reset, so a refused call leaves the earlier values in place.
  if (!in_stat || !in_ability || in_lv < 1 || in_star < 1) return false;
  auto row = pet_manager::getInstance().get_data(in_pet_index);
  if (!row || !row->base_stat()) return false;

  // 1. Base values.
  in_stat->reset();
  in_stat->set_using_base_stat(row->base_stat());
  unit::stat::stat_manager::getInstance().refresh_stat(in_stat, row->base_stat(), in_lv, in_reinforcement_lv, in_star,
                                                       in_transcedence_lv);
  auto& tuto = ::vesk::logic::services::tutorial();
  // In these two battles the stats stay at the base values: no ring, ring pet, buff or PvP ratio
  // is added, yet the call reports success. A caller that needs the full values passes
  // in_tutorial_rule as false.
  if (in_tutorial_rule && (tuto.is_playing(TUTORIAL_BATTLE) || tuto.is_playing(TUTORIAL_BATTLE_2))) return true;

  // 2. Item values: the worn ring (the player's inventory for side 1, the opponent's copy
  // for side 2; none in a PvP dungeon for a ring PvP refuses).
  auto& equipment = ::vesk::contents::equipment::api::battle_stats();
  for (const auto& [stat_id, value] : equipment.get_unit_equipment_stat_sums(in_equipment, in_team))
    in_stat->buff_origin(stat_id, value);
  // The worn ring pet's stats, with its reinforcement bonus (the opponent's copy for side 2).
  const bool is_enemy = in_team == TEAM_ENEMY;
  // -1 stands for no ring pet and skips both its stats here and its abilities in step 3.
  const int32_t ring_pet_index = in_ring_pet ? in_ring_pet->get_inventory_index() : -1;
  auto& ring_pets = ::vesk::logic::services::ring_pets();
  if (ring_pet_index >= 0) {
    // The lookup may yield no stats; then nothing is added.
    if (const auto stats = ring_pets.get_stat_include_reinforcement_vec(ring_pet_index, is_enemy))
      for (const auto& [stat_id, value] : *stats) in_stat->buff_origin(stat_id, value);
  }

  // 3. Abilities (global-buff abilities act through the side's global buffs instead).
  in_ability->reset();
  // The set was just emptied, so the row's own ability goes in first and the others are added to
  // it.
  in_ability->refresh_ability(row->ability_data(), false);
  (void)equipment.refresh_pet_equipment_ability(in_ability, in_equipment, in_team);
  if (ring_pet_index >= 0)
    for (const auto& a : ring_pets.get_active_ability_vec(ring_pet_index, is_enemy))
      in_ability->refresh_ability(a, false);
  // A star 5 pet takes grades 3, 4 and 5.
  for (int32_t grade = STAR_ABILITY_GRADE_MIN; grade <= in_star; ++grade)
    in_ability->refresh_ability(row->get_ability_item(grade), false);
  // Expeditions leave out the abilities unlocked by level and reinforcement; the star abilities
  // above still count there.
  if (!common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index)) {
    // The limit is inclusive: an entry with enable_lv 30 is active from level 30 on.
    if (const auto& by_lv = row->special_ability_using_lv())
      for (const auto& a : *by_lv)
        if (a.enable_lv() <= in_lv) in_ability->refresh_ability(&a.ability(), false);
    // Reinforcement 0 unlocks nothing, even for an entry whose enable_lv is 0.
    if (const auto& by_reinforcement = row->special_ability_using_reinforcement_lv())
      for (const auto& a : *by_reinforcement)
        if (in_reinforcement_lv > 0 && a.enable_lv() <= in_reinforcement_lv)
          in_ability->refresh_ability(&a.ability(), false);
  }
  auto& units = unit::unit_manager::getInstance();
  // Placed after the last ability is added, because it is given the whole set, and before the
  // buffs are applied to the stats.
  units.refresh_gloabl_buff_ability_using_data(in_ability, in_team, UNIT_TYPE_PET, in_pet_index, in_dungeon_index);

  // 4. Buffs.
  units.refresh_buff_stat(in_team, in_dungeon_index, UNIT_TYPE_PET, in_pet_index, in_stat, in_ability);

  // 5. Every pet fights with double values in PvP.
  if (common_lib::stage::stage_manager::is_dungeon_pvp(in_dungeon_index)) {
    // The five values share one buff id of their own, which keeps the PvP share apart from buffs
    // under other ids.
    in_stat->buff_attack(PVP_RATIO, BUFF_ID_PVP);
    in_stat->buff_defence(PVP_RATIO, BUFF_ID_PVP);
    in_stat->buff_skill_attack(PVP_RATIO, BUFF_ID_PVP);
    in_stat->buff_skill_defence(PVP_RATIO, BUFF_ID_PVP);
    in_stat->buff_hp(PVP_RATIO, BUFF_ID_PVP);
  }
  return true;
}

}  // namespace vesk::obj::pet::logic::util
