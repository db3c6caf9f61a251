/*
 * Turns each row of the item-set table into an equipment_set_data record, then answers two
 * questions by scanning those records: which set a base belongs to, and which sets a worn loadout
 * matches. Both scans follow index_vec() and keep no result between calls. Counting worn members
 * is left to the record; the loader only decides whether a count is worth reporting.
 */
#include "contents/equipment/logic/set_data/local_data.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::set_data {

local_data& local_data::getInstance() {
  static local_data instance;
  // Initialised once, on the first call, so the table joins the reset registry a single time
  // however often the instance is fetched.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

local_data::local_data() : local_data_abstract("equipment_set local data", "equipment_set") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  auto record = std::make_shared<equipment_set_data>();
  if (!record->load(in_data)) return nullptr;
  return record;
}

std::shared_ptr<equipment_set_data> local_data::get_data_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<equipment_set_data>(in_index);
}

std::shared_ptr<equipment_set_data> local_data::get_data_using_equipment_base_index(int32_t in_base_index) const {
  if (in_base_index < 0) return nullptr;
  // Members are listed per equipment type, so the base record is needed first to know which list
  // to search.
  const auto base = base_data::local_data::getInstance().get_data_using_index(in_base_index);
  if (!base) return nullptr;
  for (int32_t index : data_.index_vec()) {
    auto set = data_.get<equipment_set_data>(index);
    if (set && set->is_exist_equipment(base->type(), in_base_index)) return set;
  }
  return nullptr;
}

std::optional<std::vector<equipment_set_equip_data>> local_data::find_equip_set(int32_t in_weapon, int32_t in_shield,
                                                                                int32_t in_ring, int32_t in_ring2,
                                                                                int32_t in_armor) const {
  // Keeps "no table" (nullopt) apart from "no set matched" (an empty vector).
  if (data_.size() == 0) return std::nullopt;
  std::vector<equipment_set_equip_data> out;
  for (int32_t index : data_.index_vec()) {
    auto set = data_.get<equipment_set_data>(index);
    if (!set) continue;
    const int32_t count = set->find_set_count(in_weapon, in_shield, in_ring, in_ring2, in_armor);
    bool grants = false;
    // Looks for an ability at any count reached, not just the exact one: with 3 worn and an
    // ability only at 2, k = 2 grants and the set is reported with set_count 3; with an ability
    // only at 4 it is left out.
    for (int32_t k = 2; k <= count; ++k) grants = grants || set->get_ability(k) != nullptr;
    if (count >= 2 && grants) out.push_back({set->index(), count, set});
  }
  return out;
}

void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::contents::equipment::logic::set_data
