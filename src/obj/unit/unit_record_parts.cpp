/*
 * Answers queries about a unit's record, keyed by unit type and index. One group of calls is
 * handed whole to the share joined for that type, while name and sub type come from the shared
 * unit manager instead. Stat ratios and placement are built here from the record that
 * get_unit_local_data finds, so a type needs only its record lookup for both to work. The class
 * holds no state of its own.
 */
#include "obj/unit/unit_record_parts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit {

namespace {
// The kinds' shares, in the order of their keys.
using record_shares = ::vesk::logic::services::keyed_wiring_slot<unit_record_parts>;

}  // namespace

// The share is picked by type alone, and the type is passed on again with the index. A null result
// means there is no record for the pair, and get_ratios and get_placement both rely on that.
const data::unit_local_data* unit_record_parts::get_unit_local_data(int in_unit_type, int in_unit_index) {
  return record_shares::of(in_unit_type).get_unit_local_data(in_unit_type, in_unit_index);
}
std::string unit_record_parts::get_unit_name(int in_unit_type, int in_unit_index) {
  return unit_manager::getInstance().get_unit_name(in_unit_type, in_unit_index);
}
int unit_record_parts::get_unit_sub_type2(int in_unit_type, int in_unit_index) {
  return unit_manager::getInstance().get_unit_sub_type2(in_unit_type, in_unit_index);
}
// An empty result tells a missing record apart from a record whose ratios happen to be zero.
std::optional<logic::services::unit_record_ratios> unit_record_parts::get_ratios(int in_unit_type, int in_unit_index) {
  const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
  if (!rec) return std::nullopt;
  return logic::services::unit_record_ratios{rec->attack_ratio(), rec->defence_ratio(), rec->skill_attack_ratio(),
                                             rec->skill_defence_ratio(), rec->hp_ratio()};
}
// Placement needs the record's base stat as well, so a record without one still yields ratios but
// gives no placement. The base stat is tested before either of its values is read.
std::optional<logic::services::unit_placement> unit_record_parts::get_placement(int in_unit_type, int in_unit_index) {
  const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
  if (!rec || !rec->base_stat()) return std::nullopt;
  return logic::services::unit_placement{rec->base_stat()->pos_type(), rec->base_stat()->range()};
}
std::string unit_record_parts::get_pic_big(int in_unit_type, int in_unit_index) {
  return record_shares::of(in_unit_type).get_pic_big(in_unit_type, in_unit_index);
}
std::string unit_record_parts::get_pic(int in_unit_type, int in_unit_index) {
  return record_shares::of(in_unit_type).get_pic(in_unit_type, in_unit_index);
}
int unit_record_parts::get_material_index(int in_unit_type, int in_unit_index) {
  return record_shares::of(in_unit_type).get_material_index(in_unit_type, in_unit_index);
}
const logic::ability::ability_stat_data* unit_record_parts::get_ability_item(int in_unit_type, int in_unit_index,
                                                                             int in_grade) {
  return record_shares::of(in_unit_type).get_ability_item(in_unit_type, in_unit_index, in_grade);
}
std::string unit_record_parts::get_file_name(int in_unit_type, int in_unit_index) {
  return record_shares::of(in_unit_type).get_file_name(in_unit_type, in_unit_index);
}
bool unit_record_parts::is_pet_obj(int in_unit_type, int in_unit_index) {
  return record_shares::of(in_unit_type).is_pet_obj(in_unit_type, in_unit_index);
}
bool unit_record_parts::is_obstacle_obj(int in_unit_type, int in_unit_index) {
  return record_shares::of(in_unit_type).is_obstacle_obj(in_unit_type, in_unit_index);
}
std::vector<int> unit_record_parts::get_all_index_vec(int in_unit_type) {
  return record_shares::of(in_unit_type).get_all_index_vec(in_unit_type);
}

}  // namespace vesk::obj::unit
