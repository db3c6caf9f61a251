/*
 * Fills the heroine's row from JSON: shared unit values first, then her own keys, then the
 * portrait paths.
 */
#include "obj/hero/logic/data/hero_data.h"

#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/util.h"

namespace vesk::obj::hero::logic::data {

namespace u = ::vesk::logic::util;

bool hero_data::init(const nlohmann::json& in_row) {
  // Stops at the first failure, which leaves her own fields at their defaults.
  if (!in_row.is_object() || !set_base_info(in_row) || !set_base_stat(in_row)) return false;
  set_armature_name(u::util::get_str_value(in_row, KEY_FILE));
  // The weapon falls back to 0, but armor and skill to -1.
  basic_weapon_ = u::util::get_int_value(in_row, KEY_BASIC_WEAPON, 0);
  basic_armor_ = u::util::get_int_value(in_row, KEY_BASIC_ARMOR, -1);
  basic_skill_ = u::util::get_int_value(in_row, KEY_BASIC_SKILL, -1);
  const std::string base = conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH;
  pic_ = base + "overview_img/pic/hero/hero.png";
  pic_big_ = base + "overview_img/pic/hero/big/hero.png";
  return true;
}

}  // namespace vesk::obj::hero::logic::data
