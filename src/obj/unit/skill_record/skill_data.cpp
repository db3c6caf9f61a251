/*
 * Reads the fields common to all skills, then lets the use type choose which second table
 * completes the record. Those lookups run during load, so the second tables must be filled before
 * this one. A second row that isn't found is no failure: the fields it would have set keep their
 * defaults and load goes on to the icon.
 */
#include "obj/unit/skill_record/skill_data.h"

#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/active_data/skill_active_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/passive_data/skill_passive_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::unit::skill_record {

bool skill_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  using ::vesk::logic::util::util;
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  index_ = static_cast<uint32_t>(util::get_int_value(in_record, "i"));
  name_ = lang.get_text_using_str(util::get_str_value(in_record, "n"));
  name_sub_type_ = util::get_int_value(in_record, "n_s_t");
  desc_ = lang.get_text_using_str(util::get_str_value(in_record, "d"));
  use_type_ = util::get_int_value(in_record, "u_t");
  // A row in the table chosen by the use type, so the same number means different rows for an
  // active and a passive skill.
  const int32_t use_row = util::get_int_value(in_record, "u_t_i");
  switch (use_type_) {
    case skill_enum::USE_TYPE_ACTIVE:
      complete_active(use_row);
      break;
    case skill_enum::USE_TYPE_PASSIVE:
      complete_passive(use_row);
      break;
    case skill_enum::USE_TYPE_MONSTER_SKILL:
      complete_monster(use_row);
      break;
    default:
      return false;
  }
  icon_index_ = util::get_int_value(in_record, "i_n");
  // In test mode a skill without an icon borrows icon 0; otherwise a negative index leaves the
  // path empty.
  if (conf::is_test() && icon_index_ < 0) icon_index_ = 0;
  if (icon_index_ >= 0)
    icon_file_path_ = conf::cdnurl() + "images/" + "overview_img/skill/" + std::to_string(icon_index_) + ".png";
  return true;
}

void skill_data::complete_active(int32_t in_row) {
  auto row = active_data::local_data::getInstance().get_data_using_index(in_row);
  if (!row) return;
  // The cast limits the assignment to the shared action part, so this skill's own index, name and
  // use type stay as load read them.
  static_cast<skill_action&>(*this) = *row;
}

void skill_data::complete_passive(int32_t in_row) {
  auto row = passive_data::local_data::getInstance().get_data_using_index(in_row);
  if (!row) return;
  ability_index_ = row->ability_index();
  is_passive_slot_only_ = row->is_passive_slot_only();
}

void skill_data::complete_monster(int32_t in_row) {
  // Kept even when the monster itself isn't found below; then only the texts stay those of the
  // skill row.
  monster_data_ = skill_monster_data::local_data::getInstance().get_data_using_index(in_row);
  if (!monster_data_) return;
  // The monster table loads before the skill tables; the monsters' share of the unit
  // records answers from it.
  const auto* monster =
      unit_record_parts().get_unit_local_data(unit_enum::UNIT_TYPE_MONSTER, monster_data_->monster_index());
  if (!monster) return;
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  using ::vesk::logic::lang::lang_manager;
  // Replaces the name that load read from the row, and the description follows below, so this must
  // run after load has set both.
  name_ = lang_manager::fill(lang.get_text_using_str("SKILL_MONSTER"), {monster->name()});
  // The word filled in after the monster's name depends on its name_sub_type: 1 takes NAME_SUB_6,
  // any other value NAME_SUB_5.
  const auto& particle = lang.get_text_using_str(monster->name_sub_type() == 1 ? "NAME_SUB_6" : "NAME_SUB_5");
  desc_ = lang_manager::fill(lang.get_text_using_str("SKILL_DESC_MONSTER"), {monster->name(), particle});
}

}  // namespace vesk::obj::unit::skill_record
