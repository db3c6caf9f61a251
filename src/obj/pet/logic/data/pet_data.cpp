/*
 * Turns JSON rows into a pet record in two passes. load fills the base values and the abilities by
 * grade, and load_special_ability later adds the unlock lists from a second row. Either pass
 * refuses a value that is not an object before it changes anything.
 */
#include "obj/pet/logic/data/pet_data.h"

#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/util.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::obj::pet::logic::data {

namespace {

using ::vesk::logic::ability::ability_stat_data;
using ::vesk::logic::util::util;

// For list "l" and slot 1 the keys start with "l_ab1_", and the unlock level is read from
// "l_ab1_l". A slot without an ability or with a level below 1 is dropped, so a position in the
// result is not a slot number: with slot 2 dropped, slot 3 comes second.
pet_data::ability_lv_list read_unlock_list(const nlohmann::json& in_row, const char* in_list) {
  pet_data::ability_lv_list items;
  for (int n = 1; n <= pet_data::SPECIAL_ABILITY_COUNT; ++n) {
    const std::string prefix = std::string(in_list) + "_ab" + std::to_string(n) + "_";
    const auto ability = pet_data::read_ability(in_row, prefix);
    const int32_t enable_lv = util::get_int_value(in_row, prefix + "l", -1);
    if (!ability || enable_lv < 1) continue;
    items.emplace_back(ability->index(), ability->ratio(), ability->probability(), ability->cooltime(),
                       ability->duration(), enable_lv);
  }
  return items;
}

}  // namespace

bool pet_data::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  job_ = text_of_key(util::get_str_value(in_row, KEY_JOB));
  set_base_info(in_row);
  set_base_stat(in_row);
  set_armature_name(util::get_str_value(in_row, KEY_FILE));
  pic_big_ = conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "overview_img/pic/pet/big/" +
             std::to_string(index()) + ".png";
  // Needed when a record is loaded again: emplace does not overwrite, so old grades would
  // otherwise win.
  ability_dic_.clear();
  if (auto base = read_ability(in_row, "ab_")) ability_dic_.emplace(0, *base);
  for (int32_t grade = 3; grade <= 5; ++grade)
    if (auto ability = read_ability(in_row, "ab" + std::to_string(grade) + "_")) ability_dic_.emplace(grade, *ability);
  // A row without the key gives false, although a record never loaded starts as true.
  pick_enable_ = util::get_bool_value(in_row, KEY_PICK_ENABLE, false);
  star_ = util::get_int_value(in_row, KEY_STAR, 0);
  type_ = util::get_int_value(in_row, KEY_TYPE, 0);
  if (base_stat()) base_stat()->set_default_dir(DIR_RIGHT);
  return true;
}

bool pet_data::load_special_ability(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  // Both lists are now set even if empty, which keeps a row without valid slots apart from no row
  // at all.
  special_ability_using_lv_ = read_unlock_list(in_row, "l");
  special_ability_using_reinforcement_lv_ = read_unlock_list(in_row, "r");
  return true;
}

// The pointer leads into the map and is good only until the next load clears it. Grades 1 and 2
// are never filled and give null.
const ability_stat_data* pet_data::get_ability_item(int32_t in_grade) const {
  auto it = ability_dic_.find(in_grade);
  return it == ability_dic_.end() ? nullptr : &it->second;
}

}  // namespace vesk::obj::pet::logic::data
