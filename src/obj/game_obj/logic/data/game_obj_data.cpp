/*
 * Turns one table row into a field-object record. The base stat is read before the facing, because
 * the facing is written into it, and a row without a base stat simply skips that step.
 */
#include "obj/game_obj/logic/data/game_obj_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat_ratio.h"

namespace vesk::obj::game_obj::logic::data {

using ::vesk::logic::ability::ability_stat_data;
using ::vesk::logic::util::util;

bool game_obj_data::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  set_base_info(in_row);
  set_base_stat(in_row);
  set_armature_name(util::get_str_value(in_row, KEY_FILE));
  if (base_stat_) base_stat_->set_default_dir(util::get_int_value(in_row, KEY_DEFAULT_DIR, -1));

  // A repeated load needs this: emplace() keeps an entry that already exists, so the old grade 0
  // ability would otherwise survive.
  ability_items_.clear();
  // The "ab_" keys (KEY_ABILITY_INDEX and the rest).
  if (auto own = read_ability(in_row, "ab_")) ability_items_.emplace(0, *own);

  // Must come before the load, which dereferences stat_ratio_.
  make_stat_ratio();
  stat_ratio_->load(in_row);
  return true;
}

const ability_stat_data* game_obj_data::get_ability_item(int in_grade) const {
  const auto found = ability_items_.find(in_grade);
  return found == ability_items_.end() ? nullptr : &found->second;
}

}  // namespace vesk::obj::game_obj::logic::data
