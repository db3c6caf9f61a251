/*
 * Rebuilds a heroine's stats and abilities from scratch for one side and one equipment set.
 * refresh_stat checks its inputs, has the stat manager fill the base values, then layers on worn
 * item stats, item and skill abilities, global buffs and berry ratios, and ends with the equipment
 * corrections. Order matters: the resets wipe earlier contents, and the global buff steps receive
 * a container already filled from items and skills. The class keeps no state; results land in the
 * two objects the caller passes in.
 */
#include "obj/hero/logic/util/util_stat.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/info/unit_berry_info.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::hero::logic::util {

using unit::stat::buff_enum;

// The inputs, record, worn stats and table row are checked before the first write, so a false from
// those checks leaves both outputs as they were. A false from the stat manager comes after in_stat
// was reset, so its old values are gone.
bool util_stat::refresh_stat(unit::stat::unit_stat* in_stat, ::vesk::logic::ability::ability_container* in_ability,
                             int32_t in_lv, int32_t in_reinforcement_lv, int32_t in_team, int32_t in_set_index,
                             bool in_tutorial_rule) const {
  if (!in_stat || !in_ability || in_lv < 1) return false;
  auto& infos = info::hero_info_manager::getInstance();
  const info::hero_info* record = in_team == 2 ? infos.info_enemy() : infos.info();
  if (!record) return false;
  auto& equipment = ::vesk::contents::equipment::api::battle_stats();
  const auto worn_stats = equipment.get_hero_equipment_stat_sums(in_set_index, in_team);
  if (!worn_stats) return false;
  const auto* row = data::local_data::getInstance().get_data();
  if (!row || !row->base_stat()) return false;

  in_stat->reset();
  in_stat->set_using_base_stat(row->base_stat());
  if (!unit::stat::stat_manager::getInstance().refresh_stat(in_stat, row->base_stat(), in_lv, in_reinforcement_lv, STAR,
                                                            0))
    return false;
  auto& tuto = ::vesk::logic::services::tutorial();
  // While tutorial 1 or 31 plays, the build stops at the base stats and still returns true: worn
  // stats, buffs and berries are not added, and in_ability is neither reset nor filled.
  if (in_tutorial_rule && (tuto.is_playing(1) || tuto.is_playing(31))) return true;
  for (const auto& [stat_id, value] : *worn_stats) (void)in_stat->buff_origin(stat_id, value);

  in_ability->reset();
  (void)equipment.refresh_hero_equipment_ability(in_ability, in_set_index, in_team);
  add_skill_abilities(in_ability, in_team);
  const int32_t stage = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const auto& units = unit::unit_manager::getInstance();
  units.refresh_gloabl_buff_ability_using_data(in_ability, in_team, UNIT_TYPE, ABILITY_UNIT_INDEX, stage);
  // Side 2 is looked up under the PvP dungeon id whatever the current stage; other sides use the
  // current stage id.
  const int32_t dungeon = in_team == 2 ? static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_PVP) : stage;
  units.refresh_buff_stat(in_team, dungeon, UNIT_TYPE, 0, in_stat, in_ability);

  const auto* berry = record->berry_info();
  // The two arrays pair up by position: a skill attack ratio of 0.1 sits at position 2 and becomes
  // a buff of 0.1 on stat 2. Zero or negative ratios add no buff.
  const double ratios[] = {berry->atk_add_ratio(), berry->def_add_ratio(), berry->skill_atk_add_ratio(),
                           berry->skill_def_add_ratio(), berry->hp_add_ratio()};
  const int32_t stat_ids[] = {0, 1, 2, 3, 4};
  for (int i = 0; i < 5; ++i)
    if (ratios[i] > 0) in_stat->buff_stat(stat_ids[i], ratios[i], buff_enum::ID_TYPE_INFINITY);

  correct_equipment_bonus(in_stat, stage, in_set_index);
  return true;
}

void util_stat::add_skill_abilities(::vesk::logic::ability::ability_container* in_ability, int32_t in_team) const {
  // Slots 0 to 3 of skill set -1 (the PvP set in PvP; the opponent's for side 2).
  auto& skills = ::vesk::logic::services::skills();
  const bool enemy = in_team == 2;
  const auto& abilities = ::vesk::logic::ability::ability_manager::getInstance();
  for (int32_t slot = 0; slot < SKILL_SLOT_COUNT; ++slot) {
    const int32_t skill = skills.get_equipped_skill_index(enemy, -1, slot);
    if (skill < 0) continue;
    const auto info = skills.get_learned_skill(enemy, skill);
    const auto row = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(skill);
    // A skill is passed over when it has no learned record, no table row or no ability of its own.
    // Abilities classed as global buffs are also kept out of this step.
    if (!info || !row || row->ability_index() < 0 || abilities.is_global_buff(row->ability_index())) continue;
    in_ability->refresh_ability(
        ::vesk::logic::ability::ability_stat_data(row->ability_index(), info->ratio, info->probability, info->cooltime,
                                                  info->duration),
        false);
  }
}

void util_stat::correct_equipment_bonus(unit::stat::unit_stat* in_stat, int32_t in_dungeon_index,
                                        int32_t in_set_index) const {
  // The store grants these three to the heroine whatever she wears; they hold only
  // while the named equipment is worn (by the player's heroine, whichever side is
  // built), so an unmet condition takes the ratio off again.
  auto& equipment = ::vesk::contents::equipment::api::battle_stats();
  struct correction {
    int32_t ability;
    int32_t stat_id;
    bool is_met;
  };
  const correction rows[] = {
      {ABILITY_HP_WHEN_WOOD_ARMOR, 4, equipment.is_hero_equipped_base(BASE_WOOD_ARMOR, in_set_index)},
      {ABILITY_ATK_WHEN_GOLD_SWORD, 0, equipment.is_hero_equipped_base(BASE_GOLD_SWORD, in_set_index)},
      {ABILITY_DEF_WHEN_WOOD_3SET, 1, equipment.get_set_count(ITEM_SET_WOOD) >= WOOD_SET_PIECES}};
  const auto& store = ::vesk::logic::global_buff::global_buff_stat_manager::getInstance();
  for (const auto& r : rows) {
    // A met condition leaves the pointer null, so nothing is taken off; the same holds when the
    // store has no such ability for this dungeon. With two wood pieces worn, the third row is
    // unmet, and a granted ratio of 0.2 leads to a buff of -0.2 on stat 1.
    const auto* found = r.is_met ? nullptr : store.get_ability(1, in_dungeon_index, r.ability);
    if (found) in_stat->buff_stat(r.stat_id, -found->ratio(), buff_enum::ID_TYPE_INFINITY);
  }
}

}  // namespace vesk::obj::hero::logic::util
