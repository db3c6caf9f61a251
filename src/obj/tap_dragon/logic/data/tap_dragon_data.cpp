/*
 * Fills the record from one JSON row, then adds two picture paths that depend on the configured
 * CDN base and not on the row.
 */
#include "obj/tap_dragon/logic/data/tap_dragon_data.h"

#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/util.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::obj::tap_dragon::logic::data {

bool tap_dragon_data::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  set_base_info(in_row);
  set_base_stat(in_row);
  set_armature_name(::vesk::logic::util::util::get_str_value(in_row, KEY_FILENAME));
  const std::string base = conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH;
  profile_path_ = base + "overview_img/pic/hero/hero.png";
  pic_big_ = base + "overview_img/pic/hero/big/hero.png";
  // Must follow set_base_stat, since base_stat_ is dereferenced here.
  base_stat_->set_default_dir(2);
  return true;
}

}  // namespace vesk::obj::tap_dragon::logic::data
