/*
 * Keeps a learned skill's level and the battle values computed from it. Loading and levelling up
 * change the level and then force refresh_stat, which caps it, looks up the skill's rows and
 * recalculates the values through level_up_manager. Saving writes the level alone.
 */
#include "contents/skill/logic/info/skill_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "conf.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/level_up/level_up_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"

namespace vesk::contents::skill::logic::info {

namespace {
// The shield's fixed limit replaces the row's maximum only when the caller asks for it; for other
// skills the flag changes nothing.
int32_t level_cap(const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data& in_row, int32_t in_index,
                  bool in_is_exception_shield) {
  if (in_is_exception_shield &&
      in_index == static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_SHIELD))
    return ::vesk::obj::unit::skill_record::skill_enum::MAX_LEVEL_SHIELD;
  return in_row.max_level();
}
}  // namespace

skill_info::skill_info(int32_t in_index) : index_(in_index) {}

nlohmann::json skill_info::save() const { return nlohmann::json{{"l", level_}}; }

bool skill_info::load(const nlohmann::json* in_record) {
  if (!in_record) return false;
  common_lib::save_data::record_reader r(in_record);
  const int32_t level = r.get_int("l", 1, 1, common_lib::save_data::record_reader::LEVEL_CAP);
  if (!r.ok()) return false;
  // Assigned after the ok check, so a record that fails to read leaves the current level in place.
  level_ = level;
  // The result is ignored, so a skill without its rows still loads, with its level uncapped. The
  // shield is held to its row's maximum here, not to MAX_LEVEL_SHIELD.
  refresh_stat(true, false);
  return true;
}

bool skill_info::refresh_stat(bool in_is_force, bool in_is_exception_shield) {
  // Once derived, an unforced call does nothing, so code that changes the level has to force the
  // refresh.
  if (!in_is_force && is_derived_) return false;
  auto& manager = skill_manager::getInstance();
  const auto row = manager.get_skill_hero_data_using_skill_index(index_);
  const auto skill = manager.get_data(index_);
  if (!row || !skill) return false;

  const int32_t cap = level_cap(*row, index_, in_is_exception_shield);
  // The stored level itself changes, and the next save keeps the result: level 12 under a cap of
  // 10 becomes 10. In a balancing test a lower level is also raised to the cap.
  if (conf::is_balancing_test())
    level_ = cap;
  else if (level_ > cap)
    level_ = cap;

  const auto& level_up = ::vesk::logic::level_up::level_up_manager::getInstance();
  const auto values = level_up.calc_value2(index_, row->ratio(), row->probability(), row->cooltime(), row->duration(),
                                           level_, row->level_up_inc_type(), row->level_up_inc_value());
  ratio_ = values->ratio();
  probability_ = values->probability();
  cooltime_ = values->cooltime();
  duration_ = values->duration();

  // A skill without monster data skips these five ratios, which then stay at their initial 0.
  if (const auto& monster = skill->monster_data()) {
    attack_ratio_ = level_up.calc_monster_skill_value(monster->attack_ratio(), monster->attack_ratio_inc(), level_);
    skill_attack_ratio_ =
        level_up.calc_monster_skill_value(monster->skill_attack_ratio(), monster->skill_attack_ratio_inc(), level_);
    defence_ratio_ = level_up.calc_monster_skill_value(monster->defence_ratio(), monster->defence_ratio_inc(), level_);
    skill_defence_ratio_ =
        level_up.calc_monster_skill_value(monster->skill_defence_ratio(), monster->skill_defence_ratio_inc(), level_);
    hp_ratio_ = level_up.calc_monster_skill_value(monster->hp_ratio(), monster->hp_ratio_inc(), level_);
  }
  // Set last, so a skill whose rows were not found is tried again by the next unforced call.
  is_derived_ = true;
  return true;
}

bool skill_info::level_up() {
  const auto row = skill_manager::getInstance().get_skill_hero_data_using_skill_index(index_);
  if (!row) return false;
  // With a shield limit of 10, level 9 rises to 10 and a further call returns false.
  if (level_ >= level_cap(*row, index_, true)) return false;
  ++level_;
  // Without force the values would stay those of the previous level. Nothing is saved here, so the
  // caller has to save the new level.
  refresh_stat(true, true);
  return true;
}

}  // namespace vesk::contents::skill::logic::info
