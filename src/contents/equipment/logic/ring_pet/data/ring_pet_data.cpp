/*
 * Fills a ring pet kind from its table row: base fields first, then the bound pet and a display
 * name. The base load has to come first because grade() picks the name. The text is stored at load
 * time, so a later language change does not reach it until the row is loaded again.
 */
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "obj/pet/logic/pet_manager.h"

namespace vesk::contents::equipment::logic::ring_pet::data {

bool ring_pet_data::load(const nlohmann::json& in_record) {
  stat_obj_data::load(in_record, tables_of<ability_local_data, ability_detail_local_data>());
  pet_index_ = vesk::logic::util::util::get_int_value(in_record, "p_i", -1);
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  // Any other grade leaves name_ as it was, which is empty on a fresh record.
  if (grade() == ring_pet_enum::GRADE_NORMAL) {
    name_ = lang.get_text_using_str("RING_PET");
  } else if (grade() == ring_pet_enum::GRADE_UNIQUE) {
    name_ = lang.get_text_using_str("RING_PET_UNIQUE");
    const std::string pet_name = obj::pet::logic::pet_manager::getInstance().get_name(pet_index_);
    // The bound pet in brackets: "유니크 링펫 (데비)".
    if (!pet_name.empty()) name_ += " (" + pet_name + ")";
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::ring_pet::data
