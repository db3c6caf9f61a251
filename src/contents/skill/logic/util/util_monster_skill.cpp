/*
 * Builds the stats of a skill's monster by scaling the heroine's stats with the skill's shares,
 * then applies the special abilities that the skill's level has reached. The team decides which
 * heroine, which learned skill and which dungeon are used. Every successful call returns a new
 * stat object that belongs to the caller.
 */
#include "contents/skill/logic/util/util_monster_skill.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_enum.h"

namespace vesk::contents::skill::logic::util {

std::unique_ptr<obj::unit::stat::unit_stat> util_monster_skill::make_monster_skill_stat_using_data(
    const ::vesk::obj::unit::skill_record::skill_data* in_data, int32_t in_team, int32_t in_set_index) const {
  if (!in_data || !in_data->monster_data()) return nullptr;
  const auto& row = *in_data->monster_data();
  auto& monsters = obj::monster::logic::util::monster_manager::getInstance();
  const auto monster = monsters.get_data(row.monster_index());
  if (!monster || !monster->base_stat()) return nullptr;

  // Any team other than 2 is treated as the own side.
  const bool is_enemy = in_team == 2;
  auto& heroes = obj::hero::logic::info::hero_info_manager::getInstance();
  auto* hero = is_enemy ? heroes.info_enemy() : heroes.info();
  if (!hero) return nullptr;
  // The refresh has to come before stat() is read, or the shares could be taken from values worked
  // out for another set. It acts on the heroine info held by the manager and not on a private
  // copy, so asking for a monster's stats also touches the heroine.
  hero->refresh_stat(false, -1, in_team, in_set_index);
  const auto* hero_stat = hero->stat();
  if (!hero_stat) return nullptr;

  auto& skills = info::skill_info_manager::getInstance();
  const auto learned = is_enemy ? skills.get_info_enemy(static_cast<int32_t>(in_data->index()))
                                : skills.get_info(static_cast<int32_t>(in_data->index()));
  // Without a learned skill: the level-1 shares and no special abilities.
  int32_t level = 0;
  double attack = row.attack_ratio(), skill_attack = row.skill_attack_ratio(), defence = row.defence_ratio();
  double skill_defence = row.skill_defence_ratio(), hp = row.hp_ratio();
  // All five shares switch together, so values from the row and from the learned skill are never
  // mixed.
  if (learned) {
    level = learned->level();
    attack = learned->attack_ratio();
    skill_attack = learned->skill_attack_ratio();
    defence = learned->defence_ratio();
    skill_defence = learned->skill_defence_ratio();
    hp = learned->hp_ratio();
  }
  auto stat =
      monsters.make_stat_using_unit(monster->base_stat(), hero_stat, attack, skill_attack, defence, skill_defence, hp);
  if (!stat) return nullptr;

  const auto& special = monster->special_ability_using_lv();
  // An unlearned skill still has level 0 here and leaves with the scaled stats alone.
  if (level < 1 || !special || special->empty()) return stat;
  ::vesk::logic::ability::ability_container abilities;
  // The comparison uses the skill's level and includes the limit: at level 5 an entry enabled at 5
  // counts and one enabled at 6 does not. The entries are gathered first so that one buff pass
  // covers them all.
  for (const auto& entry : *special)
    if (entry.enable_lv() <= level) abilities.refresh_ability(entry.ability(), false);
  const int32_t dungeon =
      is_enemy ? static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_PVP)
               : static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // Must follow the scaling, because it works on the finished stat object. Ownership stays with
  // the local pointer until the return.
  obj::unit::stat::stat_manager::getInstance().buff_using_ability(
      stat.get(), &abilities, dungeon, in_team, obj::unit::unit_enum::UNIT_TYPE_MONSTER, row.monster_index());
  return stat;
}

// An index without a record gives null, the same result as a record without a monster.
std::unique_ptr<obj::unit::stat::unit_stat> util_monster_skill::make_monster_skill_stat(int32_t in_skill_index,
                                                                                        int32_t in_team,
                                                                                        int32_t in_set_index) const {
  const auto row = skill_manager::getInstance().get_data(in_skill_index);
  return row ? make_monster_skill_stat_using_data(row.get(), in_team, in_set_index) : nullptr;
}

// Judges by the record alone: true does not mean that the skill is learned or that its monster can
// be found.
bool util_monster_skill::is_monster_skill(int32_t in_skill_index) const {
  const auto row = skill_manager::getInstance().get_data(in_skill_index);
  return row && row->monster_data();
}

}  // namespace vesk::contents::skill::logic::util
