/*
 * Rebuilds the skill part of the global buffs for one side: the part is cleared, then add_equipped
 * files the abilities of the equipped skills again. Both refresh methods share that walk and
 * differ in the two lookups they pass, one from slot to skill index and one from index to learned
 * values. The own side is filed under the current stage and the opponent under the PvP dungeon.
 */
#include "contents/skill/logic/util/util_buff.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/global_buff/global_buff_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/unit_manager.h"

namespace vesk::contents::skill::logic::util {

namespace {
using ::vesk::logic::global_buff::global_buff_enum;
using ::vesk::logic::global_buff::global_buff_manager;
constexpr int32_t TEAM_MY = 1;
constexpr int32_t TEAM_ENEMY = 2;
}  // namespace

bool util_buff::refresh_global_buff(bool in_need_dispatch) const {
  const auto dungeon = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // The clearing comes before the stage test so that a stage without the heroine keeps no skill
  // buffs from an earlier refresh.
  global_buff_manager::getInstance().reset_part(TEAM_MY, dungeon, global_buff_enum::PART_SKILL);
  if (!common_lib::stage::stage_manager::is_dungeon_hero_use(dungeon)) return false;
  auto& skills = info::skill_info_manager::getInstance();
  add_equipped(
      TEAM_MY, dungeon, [](int32_t in_slot) { return skill_manager::getInstance().get_equip_index(in_slot, -1); },
      [&skills](int32_t in_index) { return skills.get_info(in_index).get(); });
  // The stat step follows the filing, so that stats worked out in response to it can take in the
  // rebuilt buffs.
  auto& units = obj::unit::unit_manager::getInstance();
  if (in_need_dispatch)
    units.dispatch_refresh_stat(-1);
  else
    units.reset_did_refresh_stat();
  return true;
}

// Unlike the own side, this neither tests the stage nor touches unit stats; a caller that needs
// new enemy stats has to trigger them itself.
bool util_buff::refresh_global_buff_enemy() const {
  global_buff_manager::getInstance().reset_part(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP,
                                                global_buff_enum::PART_SKILL);
  auto& skills = info::skill_info_manager::getInstance();
  add_equipped(
      TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP,
      [](int32_t in_slot) { return skill_manager::getInstance().get_equip_index_enemy(in_slot); },
      [&skills](int32_t in_index) { return skills.get_info_enemy(in_index).get(); });
  return true;
}

// Expects the caller to have cleared the part, as it does nothing but add. The info lookup returns
// a pointer that owns nothing, so the entry must stay alive in the info manager during the walk.
void util_buff::add_equipped(int32_t in_team, int32_t in_dungeon, const equip_lookup& in_equip,
                             const info_lookup& in_info) const {
  auto& store = global_buff_manager::getInstance();
  auto& manager = skill_manager::getInstance();
  // Passive skills count in the two normal slots as well as in the passive slot.
  for (int32_t slot :
       {::vesk::obj::unit::skill_record::skill_enum::SLOT_1, ::vesk::obj::unit::skill_record::skill_enum::SLOT_2,
        ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE}) {
    const int32_t skill = in_equip(slot);
    const auto* info = in_info(skill);
    const auto record = manager.get_data(skill);
    // A negative skill index has no record, so such a slot drops out here, as does a skill without
    // an ability.
    if (!info || !record || record->ability_index() < 0) continue;
    if (!::vesk::logic::ability::ability_manager::getInstance().is_global_buff(record->ability_index())) continue;
    // The ability comes from the record but its numbers from the learned skill, so the buff
    // follows the skill's level.
    const ::vesk::logic::ability::ability_stat_data value(record->ability_index(), info->ratio(), info->probability(),
                                                          info->cooltime(), info->duration());
    store.add(in_team, in_dungeon, global_buff_enum::PART_SKILL, &value);
  }
  const int32_t monster_skill = in_equip(::vesk::obj::unit::skill_record::skill_enum::SLOT_MONSTER_SKILL);
  const auto* info = in_info(monster_skill);
  const auto record = manager.get_data(monster_skill);
  if (!info || info->level() < 1 || !record || !record->monster_data()) return;
  const auto monster =
      obj::monster::logic::util::monster_manager::getInstance().get_data(record->monster_data()->monster_index());
  if (!monster || !monster->special_ability_using_lv()) return;
  // Each entry reached is filed, and a higher one does not replace a lower one: with entries
  // enabled at 1, 5 and 10, a skill at level 7 files the first two.
  for (const auto& special : *monster->special_ability_using_lv())
    if (special.enable_lv() <= info->level())
      store.add(in_team, in_dungeon, global_buff_enum::PART_SKILL, &special.ability());
}

}  // namespace vesk::contents::skill::logic::util
