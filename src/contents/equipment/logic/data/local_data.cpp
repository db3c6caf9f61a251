/*
 * Builds the item table from JSON and answers its list queries. Each query hands a predicate to
 * one shared scan, select, which walks the index list and collects matching records as shared
 * pointers. A record holds only its base index, so queries by type look the base record up in the
 * base table while they run; that table has to be loaded before such a query, not before this one.
 */
#include "contents/equipment/logic/data/local_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::data {

namespace {
// A record whose base record is missing never matches a type.
bool is_type(const equipment_data& in_record, int32_t in_type) {
  const auto base = base_data::local_data::getInstance().get_data_using_index(in_record.base_index());
  return base && base->type() == in_type;
}
}  // namespace

local_data& local_data::getInstance() {
  static local_data instance;
  // The static flag makes the join run once, on the first call; the lambda needs no capture
  // because instance is static too.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

local_data::local_data() : local_data_abstract("equipment_local_data", "equipment") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<equipment_data>();
  record->load(in_data);
  return record;
}

std::shared_ptr<equipment_data> local_data::get_data(int32_t in_index) const {
  // Stops -1, the value records use for a missing index, before it reaches the table lookup.
  if (in_index < 0) return nullptr;
  return local_data_abstract::get_data_using_index<equipment_data>(in_index);
}

// Shared scan behind the list queries. The empty table is tested first, so callers can tell "not
// loaded" (none) from "nothing matched" (an empty list).
template <class Pred>
std::optional<local_data::record_vec> local_data::select(Pred in_pred) const {
  if (item_size() == 0) return std::nullopt;
  record_vec out;
  for (int32_t index : index_vec()) {
    auto record = get_data(index);
    if (record && in_pred(*record)) out.push_back(std::move(record));
  }
  return out;
}

std::optional<local_data::record_vec> local_data::get_pick_enable_data_vec_using_type_and_grade(
    int32_t in_type, int32_t in_grade) const {
  // The base lookup in is_type comes last, so it runs only for records that already passed the
  // cheap flag and grade tests.
  return select(
      [&](const equipment_data& r) { return r.pick_enable() && r.grade() == in_grade && is_type(r, in_type); });
}

std::optional<local_data::record_vec> local_data::get_pic_enable_data_vec_using_type_and_grade_minmax(
    int32_t in_type, int32_t in_grade_min, int32_t in_grade_max) const {
  auto out = select([&](const equipment_data& r) {
    return r.pick_enable() && r.grade() >= in_grade_min && r.grade() <= in_grade_max && is_type(r, in_type);
  });
  // The sort is stable to keep table order among equal grades: grades 1, 3, 2, 3 become 3, 3, 2, 1
  // with the earlier 3 still in front.
  if (out)
    std::stable_sort(out->begin(), out->end(), [](const auto& a, const auto& b) { return a->grade() > b->grade(); });
  return out;
}

std::optional<local_data::record_vec> local_data::get_ring_sniper_vec() const {
  return select([](const equipment_data& r) {
    return r.base_index() == static_cast<int32_t>(equipment_enum::BASE_INDEX_RING_SNIPER);
  });
}

std::optional<local_data::record_vec> local_data::get_data_vec_using_grade(int32_t in_grade) const {
  return select([&](const equipment_data& r) { return r.grade() == in_grade; });
}

std::optional<local_data::record_vec> local_data::get_data_vec_using_base_index(int32_t in_base_index) const {
  // A record without "ba_i" holds -1, so without this test a query for -1 would collect those
  // records as if they shared a base.
  if (in_base_index < 0) return std::nullopt;
  return select([&](const equipment_data& r) { return r.base_index() == in_base_index; });
}

std::optional<local_data::record_vec> local_data::get_data_vec_using_type(int32_t in_type) const {
  return select([&](const equipment_data& r) { return is_type(r, in_type); });
}

// Lists handed out earlier share ownership of their records, so those records stay alive in the
// caller's hands.
void local_data::clear() {
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::contents::equipment::logic::data
