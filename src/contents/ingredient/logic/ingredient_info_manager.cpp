/*
 * Keeps the owned ingredient counts in a short list searched by type. Gains and uses are both
 * checked first and then go through set_count, which stores the count, saves if asked and
 * announces the change, in that order. Saving asks the save group, which works with save_info and
 * load_info to turn the list into JSON and back.
 */
#include "contents/ingredient/logic/ingredient_info_manager.h"

#include <algorithm>
#include <any>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/ingredient/logic/data/save_data.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::contents::ingredient::logic {

namespace {
constexpr const char* TAG = "ingredient_data";
}

ingredient_info_manager& ingredient_info_manager::getInstance() {
  static ingredient_info_manager instance;
  // The static makes the join happen once, however often the instance is fetched. The hook only
  // clears the list and does not write a save.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// The pointer leads into items_ and is invalid after a push_back or clear, so use it at once and
// do not keep it.
ingredient_info* ingredient_info_manager::find(int32_t in_type) {
  for (auto& item : items_)
    if (item.type == in_type) return &item;
  return nullptr;
}

bool ingredient_info_manager::take_item(int32_t in_type, int32_t in_count, bool in_need_save) {
  if (in_count < 1) return false;
  // The record has to exist before set_count, which refuses a type without one.
  if (!find(in_type)) items_.push_back({in_type, 0});
  // Counts have no upper limit of their own; stop at what the record can hold.
  const int64_t total = static_cast<int64_t>(get_count(in_type)) + in_count;
  // The sum is made in 64 bits and then capped: 2147483647 owned plus 1 stays 2147483647 instead
  // of overflowing.
  const auto count = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  return set_count(in_type, count, in_need_save, true);
}

bool ingredient_info_manager::use_item(int32_t in_type, int32_t in_count, bool in_need_save) {
  if (in_count < 1) return false;
  const int32_t owned = get_count(in_type);
  // With 3 owned and 5 asked the result is -2, so nothing changes. An unknown type counts as 0 and
  // is refused here too.
  if (owned - in_count < 0) return false;
  return set_count(in_type, owned - in_count, in_need_save, true);
}

bool ingredient_info_manager::set_count(int32_t in_type, int32_t in_count, bool in_need_save, bool in_need_dispatch) {
  auto* item = find(in_type);
  if (!item) return false;
  item->count = in_count < 0 ? 0 : in_count;
  // Saving comes before the event, so listeners run after the save call. Its result is not passed
  // on: true means only that the count was set.
  if (in_need_save) save();
  if (in_need_dispatch) dispatch_event_with(EVENT_REFRESH, std::any(ingredient_refresh_data{in_type}));
  return true;
}

int32_t ingredient_info_manager::get_count(int32_t in_type) const {
  for (const auto& item : items_)
    if (item.type == in_type) return item.count;
  return 0;
}

std::optional<ingredient_info> ingredient_info_manager::get_info(int32_t in_type) const {
  for (const auto& item : items_)
    if (item.type == in_type) return item;
  return std::nullopt;
}

// Sends no refresh event, unlike a change of a single count.
bool ingredient_info_manager::reset() {
  items_.clear();
  save();
  return true;
}

bool ingredient_info_manager::save() { return data::save_data::getInstance().save(); }

nlohmann::ordered_json ingredient_info_manager::save_info() const {
  platform::trace(TAG, "save");
  // The ordered form keeps the records in list order; plain JSON would sort the keys as text and
  // put "10" before "2".
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < items_.size(); ++i)
    obj[std::to_string(i)] = nlohmann::ordered_json{{"t", items_[i].type}, {"c", items_[i].count}};
  return obj;
}

bool ingredient_info_manager::load_info(const nlohmann::ordered_json* in_obj) {
  platform::trace(TAG, "load");
  // Null or a value that is not an object leaves the current list as it was; the list is emptied
  // only after this check.
  if (!in_obj || !in_obj->is_object()) return false;
  items_.clear();
  // The key is not used: the type comes from the record itself and the position from the order of
  // reading. Entries that are not objects are skipped.
  for (const auto& [key, record] : in_obj->items()) {
    if (!record.is_object()) continue;
    const nlohmann::json plain(record);
    common_lib::save_data::record_reader r(plain);
    // A count saved below 0 by an older build reads as 0, as the setter stores it.
    items_.push_back({r.get_int("t", 0), std::max(0, r.get_int("c", 0))});
  }
  return true;
}

bool ingredient_info_manager::load_info(const nlohmann::json* in_obj) {
  // The cast selects the other overload; a bare nullptr would fit both and not compile.
  if (!in_obj) return load_info(static_cast<const nlohmann::ordered_json*>(nullptr));
  const nlohmann::ordered_json ordered(*in_obj);
  return load_info(&ordered);
}

}  // namespace vesk::contents::ingredient::logic

// The save group of the inventory is made here.
template vesk::contents::ingredient::logic::data::save_data&
vesk::contents::ingredient::logic::data::save_data::getInstance();
