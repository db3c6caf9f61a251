/*
 * Fills one hero skill row from a JSON record and derives its equip type by looking up the skill
 * that the row names. The material getters all go through monster_row(), which returns a row only
 * for the monster skill equip type, so load() has to run before them. The skill table must already
 * be filled when load() runs, because the equip type is worked out there once and not again.
 */
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"

#include <nlohmann/json.hpp>
#include <string>

#include "logic/util/util.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"

namespace vesk::obj::unit::skill_record::skill_hero_data {

bool skill_hero_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  using ::vesk::logic::util::util;
  index_ = util::get_int_value(in_record, "i");
  skill_index_ = util::get_int_value(in_record, "s_i");
  cost_type_ = util::get_int_value(in_record, "c_t");
  cost_ = util::get_num_value(in_record, "c");
  cost_inc_ = util::get_num_value(in_record, "c_v");
  cooltime_ = util::get_num_value(in_record, "c_time");
  duration_ = util::get_num_value(in_record, "dur");
  ratio_ = util::get_num_value(in_record, "r");
  probability_ = util::get_num_value(in_record, "p");
  target_type_ = util::get_int_value(in_record, "t_t");
  max_level_ = util::get_int_value(in_record, "m_l");
  level_up_inc_type_ = util::get_int_value(in_record, "l_t");
  level_up_inc_value_ = util::get_num_value(in_record, "l_v");

  for (int n = 1; n <= 2; ++n) {
    const int32_t kind = util::get_int_value(in_record, "b_c" + std::to_string(n), 0);
    // The cast drops the fraction before the test below: a stored 2.7 becomes 2, and 0.9 becomes 0
    // and is skipped. Kind 0 is a valid condition.
    const auto count = static_cast<int32_t>(util::get_num_value(in_record, "b_v" + std::to_string(n), 0));
    if (kind < 0 || count < 1) continue;
    buy_condition_vec_.emplace_back(kind, count);
  }

  const auto skill = skill_record::local_data::getInstance().get_data_using_index(skill_index_);
  // An unknown skill still counts as a loaded row. Its equip type is left as it was, -1 on a fresh
  // object, so the material getters then answer 0 and false.
  if (!skill) return true;
  // This test comes first so that a passive skill bound to the passive slot gets the narrower type
  // instead of the plain passive one.
  if (skill->is_passive_slot_only())
    equip_type_ = skill_enum::EQUIP_TYPE_PASSIVE_ONLY;
  else if (skill->use_type() == skill_enum::USE_TYPE_PASSIVE)
    equip_type_ = skill_enum::EQUIP_TYPE_PASSIVE;
  else if (skill->use_type() == skill_enum::USE_TYPE_MONSTER_SKILL)
    equip_type_ = skill_enum::EQUIP_TYPE_MONSTER_SKILL;
  else
    equip_type_ = skill_enum::EQUIP_TYPE_NORMAL;
  return true;
}

const skill_monster_data::skill_monster_data* skill_hero_data::monster_row() const {
  if (equip_type_ != skill_enum::EQUIP_TYPE_MONSTER_SKILL) return nullptr;
  // Only a successful lookup is kept; while it yields nothing, each call tries again. The raw
  // pointer returned is owned by monster_data_, so it must not outlive this object.
  if (!monster_data_) {
    if (const auto skill = skill_record::local_data::getInstance().get_data_using_index(skill_index_))
      monster_data_ = skill->monster_data();
  }
  return monster_data_.get();
}

int32_t skill_hero_data::need_material_type() const {
  const auto* row = monster_row();
  return row ? row->need_material_type() : 0;
}

int32_t skill_hero_data::need_material_count() const {
  const auto* row = monster_row();
  return row ? row->need_material_count() : 0;
}

int32_t skill_hero_data::need_material_count_inc() const {
  const auto* row = monster_row();
  return row ? row->need_material_count_inc() : 0;
}

bool skill_hero_data::need_material() const {
  const auto* row = monster_row();
  return row && row->need_material();
}

}  // namespace vesk::obj::unit::skill_record::skill_hero_data
