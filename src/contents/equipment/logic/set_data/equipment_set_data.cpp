/*
 * Holds one equipment set read from a JSON record: the base items that belong to it by type, and
 * the ability given for a number of worn pieces. load() fills both maps, find_set_count() turns
 * the worn base indexes into a number of matching pieces, and get_ability() takes such a number as
 * its key. The lookups return pointers to what the maps hold, so those must not be kept across
 * another load().
 */
#include "contents/equipment/logic/set_data/equipment_set_data.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_enum.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"

namespace vesk::contents::equipment::logic::set_data {

using vesk::logic::util::util;

namespace {
// Describes the record keys of one type: the prefix followed by 1 up to count. The armor row reads
// i_a1, i_a2 and i_a3.
struct member_keys {
  int32_t type;
  const char* prefix;
  int count;
};
constexpr std::array<member_keys, 4> MEMBERS = {{{equipment_enum::TYPE_WEAPON, "i_w", 2},
                                                 {equipment_enum::TYPE_SHIELD, "i_s", 2},
                                                 {equipment_enum::TYPE_RING, "i_acc", 2},
                                                 {equipment_enum::TYPE_ARMOR, "i_a", 3}}};
}  // namespace

bool equipment_set_data::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  // Clamped before the cast, as -1 would become 4294967295 in an unsigned index.
  index_ = static_cast<uint32_t>(std::max(0, util::get_int_value(in_record, "i", 0)));
  const std::string key = util::get_str_value(in_record, "n");
  name_ = key.empty() ? std::string() : vesk::logic::lang::lang_manager::getInstance().get_text_using_str(key);
  members_.clear();
  for (const auto& m : MEMBERS) {
    // The lookup creates the list even when no member follows, so after a load a type from the
    // table gives an empty list, not null.
    auto& list = members_[m.type];
    for (int k = 1; k <= m.count; ++k) {
      const int32_t base = util::get_int_value(in_record, m.prefix + std::to_string(k), -1);
      if (base >= 0) list.push_back(base);
    }
  }
  abilities_.clear();
  for (int32_t count = 2; count <= 4; ++count) {
    const std::string p = "s" + std::to_string(count) + "_";
    const int32_t id = util::get_int_value(in_record, p + "i", -1);
    const double ratio = util::get_num_value(in_record, p + "r", -1);
    const double probability = util::get_num_value(in_record, p + "p", -1);
    // A tier needs an id, a positive ratio and a positive probability; a missing key falls back to
    // -1 and drops the tier. The t and d values are not checked and are passed on as -1 when
    // absent.
    if (id < 0 || ratio <= 0 || probability <= 0) continue;
    abilities_[count] = std::make_shared<vesk::logic::ability::ability_stat_data>(
        id, ratio, probability, util::get_num_value(in_record, p + "t", -1),
        util::get_num_value(in_record, p + "d", -1));
  }
  return true;
}

// Adds one per matching slot. Both rings are looked up in the same list and count separately: a
// weapon and two rings of the set, with a foreign shield and armor, give 3.
int32_t equipment_set_data::find_set_count(int32_t in_weapon, int32_t in_shield, int32_t in_ring, int32_t in_ring2,
                                           int32_t in_armor) const {
  return static_cast<int32_t>(is_exist_equipment(equipment_enum::TYPE_WEAPON, in_weapon)) +
         static_cast<int32_t>(is_exist_equipment(equipment_enum::TYPE_SHIELD, in_shield)) +
         static_cast<int32_t>(is_exist_equipment(equipment_enum::TYPE_RING, in_ring)) +
         static_cast<int32_t>(is_exist_equipment(equipment_enum::TYPE_RING, in_ring2)) +
         static_cast<int32_t>(is_exist_equipment(equipment_enum::TYPE_ARMOR, in_armor));
}

bool equipment_set_data::is_exist_equipment(int32_t in_type, int32_t in_base_index) const {
  // An empty slot can be passed as a negative index and simply does not count.
  if (in_type < 0 || in_base_index < 0) return false;
  const auto* list = get_equipment_base_index_vec(in_type);
  return list && std::find(list->begin(), list->end(), in_base_index) != list->end();
}

const std::vector<int32_t>* equipment_set_data::get_equipment_base_index_vec(int32_t in_type) const {
  const auto it = members_.find(in_type);
  return it == members_.end() ? nullptr : &it->second;
}

// Matches the count exactly, with no fall back to a lower tier: with abilities loaded for 2 and 4
// pieces, 3 gives null.
const vesk::logic::ability::ability_stat_data* equipment_set_data::get_ability(int32_t in_count) const {
  const auto it = abilities_.find(in_count);
  return it == abilities_.end() ? nullptr : it->second.get();
}

}  // namespace vesk::contents::equipment::logic::set_data
