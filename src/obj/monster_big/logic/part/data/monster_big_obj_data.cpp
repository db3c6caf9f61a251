/*
 * Fills a part record from one JSON row through the shared unit setters.
 */
#include "obj/monster_big/logic/part/data/monster_big_obj_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::obj::monster_big::logic::part::data {

bool monster_big_obj_data::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  set_base_info(in_row);
  set_base_stat(in_row);
  set_armature_name(::vesk::logic::util::util::get_str_value(in_row, "f"));
  // Follows set_base_stat because it changes the stat object found there, and is skipped when
  // there is none.
  if (base_stat()) base_stat()->set_default_dir(1);
  return true;
}

}  // namespace vesk::obj::monster_big::logic::part::data
