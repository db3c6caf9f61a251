/*
 * Turns rows of the ring pet tables into records, with one process-wide loader per table. Each
 * loader overrides make_data, which hands back a record to keep or null for none, and the typed
 * lookups fetch kept records by position. The stat loader is the exception: it writes into kinds
 * that local_data already holds, so "ring_pet" must be loaded before its rows are read.
 */
#include "contents/equipment/logic/ring_pet/data/local_data.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_ability_data/equipment_ability_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/equipment_ability_detail_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "logic/util/util.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::ring_pet::data {

namespace {
// Each loader class gets its own instantiation and thus its own static flag, so each joins the
// registry once. The hook holds a reference, so in_instance must have static lifetime, as the
// callers' local statics do.
template <class T>
T& joined_instance(T& in_instance) {
  static const bool joined = vesk::platform::reset_registry::join([&in_instance] { in_instance.clear(); });
  (void)joined;
  return in_instance;
}
}  // namespace

local_data& local_data::getInstance() {
  static local_data instance;
  return joined_instance(instance);
}

local_data::local_data() : local_data_abstract("ring_pet_local_data", "ring_pet") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<ring_pet_data>();
  // The result is not tested because ring_pet_data::load returns true in every case.
  record->load(in_data);
  return record;
}

std::shared_ptr<ring_pet_data> local_data::get_data_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<ring_pet_data>(in_index);
}

std::shared_ptr<ring_pet_data> local_data::get_data_using_pet_index(int32_t in_pet_index) const {
  // No sign check, unlike the lookup by index: a row without "p_i" loads as pet index -1, and a
  // search for -1 has to reach it.
  for (int32_t position : index_vec()) {
    auto record = get_data_using_index(position);
    if (record && record->pet_index() == in_pet_index) return record;
  }
  return nullptr;
}

std::optional<std::vector<std::shared_ptr<ring_pet_data>>> local_data::get_data_vec_using_pet_index(
    const std::vector<int32_t>& in_pet_index_vec) const {
  // An empty request gives nullopt, but a request in which no pet has a kind gives an empty
  // vector; callers have to handle both.
  if (in_pet_index_vec.empty()) return std::nullopt;
  std::vector<std::shared_ptr<ring_pet_data>> out;
  for (int32_t pet : in_pet_index_vec) {
    // A negative pet would match the kinds bound to no pet, so it is skipped before the search.
    // Repeats are kept: {3, -1, 3} yields the kind of pet 3 twice, if there is one.
    if (pet < 0) continue;
    if (auto record = get_data_using_pet_index(pet)) out.push_back(std::move(record));
  }
  return out;
}

std::optional<std::vector<std::shared_ptr<ring_pet_data>>> local_data::get_data_vec_using_grade(
    int32_t in_grade) const {
  // A valid grade that no kind has gives an empty vector instead, provided the table holds
  // something.
  if (in_grade < 0 || item_size() == 0) return std::nullopt;
  std::vector<std::shared_ptr<ring_pet_data>> out;
  for (int32_t position : index_vec()) {
    auto record = get_data_using_index(position);
    if (record && record->grade() == in_grade) out.push_back(std::move(record));
  }
  return out;
}

// Anyone still holding a record keeps it alive through its shared_ptr after the table is emptied.
void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

ability_local_data& ability_local_data::getInstance() {
  static ability_local_data instance;
  return joined_instance(instance);
}

ability_local_data::ability_local_data()
    : local_data_abstract("ring_pet_ability_data local data", "ring_pet_ability") {}

common_lib::data::data_struct::object_ptr ability_local_data::make_data(const nlohmann::json& in_data) {
  auto record = std::make_shared<equipment_ability_data::equipment_ability_data>();
  // Here load decides whether the row becomes a record; a row it refuses is reported as null.
  if (!record->load(in_data)) return nullptr;
  return record;
}

std::shared_ptr<equipment_ability_data::equipment_ability_data> ability_local_data::get_data_using_index(
    int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<equipment_ability_data::equipment_ability_data>(in_index);
}

void ability_local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

ability_detail_local_data& ability_detail_local_data::getInstance() {
  static ability_detail_local_data instance;
  return joined_instance(instance);
}

ability_detail_local_data::ability_detail_local_data()
    : local_data_abstract("ring_pet_ability_detail_data local data", "ring_pet_ability_detail") {}

common_lib::data::data_struct::object_ptr ability_detail_local_data::make_data(const nlohmann::json& in_data) {
  auto record = std::make_shared<equipment_ability_detail_data::equipment_ability_detail_data>();
  // The same rule as for the pool table: a refused row yields no record.
  if (!record->load(in_data)) return nullptr;
  return record;
}

std::shared_ptr<equipment_ability_detail_data::equipment_ability_detail_data>
ability_detail_local_data::get_data_using_index(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<equipment_ability_detail_data::equipment_ability_detail_data>(
      in_index);
}

void ability_detail_local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

stat_local_data& stat_local_data::getInstance() {
  static stat_local_data instance;
  return joined_instance(instance);
}

stat_local_data::stat_local_data() : local_data_abstract("ring_pet_stat local data", "ring_pet_stat") {}

common_lib::data::data_struct::object_ptr stat_local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  // "e_i" names the kind by its position in "ring_pet": a row with "e_i" 2 fills the kind at
  // position 2. A missing "e_i" reads -1, which the lookup answers with null, so the row is
  // skipped.
  auto record =
      local_data::getInstance().get_data_using_index(vesk::logic::util::util::get_int_value(in_data, "e_i", -1));
  if (!record) return nullptr;
  record->load_stat(&in_data);
  record->load_add_stat(&in_data, SLOT_COUNT);
  // Null on success too: the ranges now live in the kind, and this loader has nothing of its own
  // to keep.
  return nullptr;
}

// Ranges already written into the kinds are not undone here; they last as long as those records
// do.
void stat_local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::contents::equipment::logic::ring_pet::data
