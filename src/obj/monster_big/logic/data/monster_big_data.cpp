/*
 * Fills a boss record from one JSON row: the shared unit fields first, then the boss's own
 * ability, material and picture paths. The paths are built from the record's index, not read from
 * the row.
 */
#include "obj/monster_big/logic/data/monster_big_data.h"

#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/util.h"

namespace vesk::obj::monster_big::logic::data {

namespace {
using ::vesk::logic::util::util;
}  // namespace

bool monster_big_data::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  type_ = util::get_int_value(in_row, "t", -1);
  desc_ = text_of_key(util::get_str_value(in_row, "d"));
  set_base_info(in_row);
  set_base_stat(in_row);
  set_armature_name(util::get_str_value(in_row, "f"));
  // emplace keeps an existing entry, so a second load would hold on to the old ability without
  // this.
  ability_items_.clear();
  if (auto own = read_ability(in_row, "ab_")) ability_items_.emplace(0, *own);
  material_index_ = util::get_int_value(in_row, "m_i", -1);
  const std::string base = conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "overview_img/pic/monster_big/";
  // Index 2 gives "2.png" here and "big/2.png" for the large picture.
  profile_path_ = base + std::to_string(index_) + ".png";
  pic_big_ = base + "big/" + std::to_string(index_) + ".png";
  return true;
}

const ::vesk::logic::ability::ability_stat_data* monster_big_data::get_ability_item(int in_grade) const {
  // load stores grade 0 only, so other grades give null.
  auto it = ability_items_.find(in_grade);
  return it == ability_items_.end() ? nullptr : &it->second;
}

}  // namespace vesk::obj::monster_big::logic::data
