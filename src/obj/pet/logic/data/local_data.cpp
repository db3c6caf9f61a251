/*
 * Hands out pet rows and draws index lists from them, loading the table on demand. Lookups and
 * lists pass through ensure_loaded, which goes by the row count instead of a flag. The lists walk
 * sorted positions and then filter the rows. An absent list means an empty table, while an empty
 * list means that no row matched.
 */
#include "obj/pet/logic/data/local_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/data/pet_special_ability_local_data.h"
#include "obj/pet/logic/pet_enum.h"

namespace vesk::obj::pet::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_abstract("pet local data", "pet") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<pet_data>();
  record->load(in_data);
  return record;
}

void local_data::ensure_loaded() {
  // A load that leaves no rows is tried again at the next lookup. If rows are already there, the
  // unlock lists are not loaded from here either.
  if (item_size() != 0) return;
  // The unlock lists live in their own table, merged into the rows once they exist.
  if (load_data()) pet_special_ability_local_data::getInstance().load_data();
}

std::shared_ptr<pet_data> local_data::get_data_using_index(int32_t in_index) {
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return local_data_abstract::get_data_using_index<pet_data>(in_index);
}

std::vector<int32_t> local_data::sorted_indexes() {
  ensure_loaded();
  // A copy, so sorting leaves the table's own order alone.
  auto indexes = index_vec();
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

std::optional<std::vector<int32_t>> local_data::get_pick_enable_index_vec(int32_t in_star) {
  return get_pick_enable_index_vec_using_min_max(in_star, in_star);
}

// Both bounds are inclusive: 3 and 4 keep pets of base star 3 or 4. A minimum above the maximum
// matches nothing and gives an empty list.
std::optional<std::vector<int32_t>> local_data::get_pick_enable_index_vec_using_min_max(int32_t in_star_min,
                                                                                        int32_t in_star_max) {
  const auto indexes = sorted_indexes();
  if (indexes.empty()) return std::nullopt;
  std::vector<int32_t> out;
  for (int32_t i : indexes) {
    // Reads through the base class directly, since sorted_indexes has already made sure of the
    // load.
    auto row = local_data_abstract::get_data_using_index<pet_data>(i);
    if (row && row->pick_enable() && row->star() >= in_star_min && row->star() <= in_star_max)
      out.push_back(row->index());
  }
  return out;
}

std::optional<std::vector<int32_t>> local_data::get_all_index_vec() {
  const auto indexes = sorted_indexes();
  if (indexes.empty()) return std::nullopt;
  std::vector<int32_t> out;
  for (int32_t i : indexes) {
    auto row = local_data_abstract::get_data_using_index<pet_data>(i);
    // The pick flag is not looked at, so pets that cannot be picked are listed as well.
    if (row && row->index() != pet_enum::INDEX_AARON) out.push_back(row->index());
  }
  return out;
}

void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::obj::pet::logic::data
