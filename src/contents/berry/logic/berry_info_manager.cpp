/*
 * Keeps the uneaten berries in two containers that must hold the same indices: a map from index to
 * berry, and a vector that remembers the order of arrival. Adding, removing and loading change
 * both together, and the loops over the vector look berries up with at(), which throws if the two
 * disagree. Eating them all feeds the heroine first, then removes what she accepted, saves, tells
 * the listeners and shows the sums. The save and load methods turn the inventory into a JSON
 * object and back, in arrival order.
 */
#include "contents/berry/logic/berry_info_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/berry/logic/converter/stat/converter_berry_stat_manager.h"
#include "contents/berry/logic/data/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/reset_registry.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::berry::logic {

namespace {
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;
}  // namespace

// The registration sits in a static, so it runs once, on the first call. The callback can name the
// instance without capturing it because that is static too. It empties the memory and saves
// nothing.
berry_info_manager& berry_info_manager::getInstance() {
  static berry_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void berry_info_manager::clear() {
  items_.clear();
  index_vec_.clear();
}

// Sorts the used indices and returns the first position whose index differs from it: with 0, 1 and
// 3 in use, position 2 holds 3, so 2 is free. This relies on the indices being unique, since a
// duplicate would look like a gap.
int32_t berry_info_manager::free_index() const {
  std::vector<int32_t> used;
  for (int32_t index : index_vec_)
    if (index >= 0) used.push_back(index);
  std::sort(used.begin(), used.end());
  for (std::size_t i = 0; i < used.size(); ++i)
    if (used[i] != static_cast<int32_t>(i)) return static_cast<int32_t>(i);
  // No gap was found, so the next index is the number of berries: 0 for an empty inventory, 3 when
  // 0, 1 and 2 are taken.
  return static_cast<int32_t>(items_.size());
}

bool berry_info_manager::add(int32_t in_type, double in_value) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (in_type < 0 || !(in_value > 0)) return false;
  const int32_t index = free_index();
  items_[index] = {index, in_type, in_value};
  index_vec_.push_back(index);
  save();
  return true;
}

// An unknown index returns false before anything is saved or announced. The two flags let a caller
// that removes several berries save and refresh once at the end.
bool berry_info_manager::remove(int32_t in_index, bool in_is_save, bool in_is_refresh) {
  if (items_.erase(in_index) == 0) return false;
  // Erasing this way keeps the remaining indices in their order of arrival.
  index_vec_.erase(std::remove(index_vec_.begin(), index_vec_.end(), in_index), index_vec_.end());
  if (in_is_save) save();
  if (in_is_refresh) dispatch_refresh();
  return true;
}

// Hands out a copy, so the caller can go on using the berry after it has been removed from the
// inventory.
std::optional<berry_info> berry_info_manager::get_item(int32_t in_index) const {
  if (in_index < 0) return std::nullopt;
  const auto it = items_.find(in_index);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

// Works in two passes, because remove() erases from the vector that the first loop is walking.
// Returns false, with nothing saved or shown, if there are no berries or none was accepted.
bool berry_info_manager::take_all() {
  if (index_vec_.empty()) return false;
  auto& hero = obj::hero::logic::info::hero_info_manager::getInstance();
  std::map<int32_t, double> sums;
  std::vector<int32_t> accepted;
  for (int32_t index : index_vec_) {
    const auto& item = items_.at(index);
    if (!hero.add_berry(item.type, item.value, false)) continue;
    // Sums are kept per type for the result text: two berries of type 0 with 0.01 and 0.015 end up
    // as one line for 0.025.
    sums[item.type] += item.value;
    accepted.push_back(index);
  }
  if (accepted.empty()) return false;
  // The heroine is saved once here, after the loop, and before the inventory gives up the berries.
  obj::hero::logic::hero_manager::getInstance().save();
  // Only the eaten berries leave: one the heroine refused (a type without a stat) stays
  // in the inventory rather than being thrown away with the others.
  for (int32_t index : accepted) remove(index, false, false);
  save();
  dispatch_refresh();
  using ::vesk::ui::popup::gpu::common_popup_btn_data;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      lang_manager::getInstance().get_text(lang_enum::BERRY_USE_ALL_RESULT), str_take_all_result(sums),
      {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, nullptr,
                             lang_manager::getInstance().get_text(lang_enum::CONFIRM)}});
  return true;
}

std::string berry_info_manager::str_percent(double in_ratio) {
  const double percent = obj::unit::stat::stat_manager::convert_to_percent(in_ratio);
  char text[64];
  // The tolerance absorbs floating-point noise: a percentage that arrives as 7.000000000000001
  // prints as 7 and not as 7.0.
  if (std::fabs(percent - std::round(percent)) < 1e-9)
    std::snprintf(text, sizeof text, "%.0f", std::round(percent));
  else
    std::snprintf(text, sizeof text, "%.1f", percent);
  return text;
}

std::string berry_info_manager::str_take_all_result(const std::map<int32_t, double>& in_sums) {
  auto& stats = obj::unit::stat::stat_manager::getInstance();
  const auto& converter = converter::stat::converter_berry_stat_manager::getInstance();
  std::string out;
  for (const auto& [type, sum] : in_sums) {
    // The line break goes in front of each line but the first, so the text has none at its end and
    // an empty map gives an empty text.
    if (!out.empty()) out += "\n";
    out += lang_manager::fill(lang_manager::getInstance().get_text(lang_enum::BERRY_USE_ALL_RESULT_DESC),
                              {stats.str_name(converter.get_stat_type(type)), str_percent(sum)});
  }
  return out;
}

void berry_info_manager::dispatch_refresh() { dispatch_event_with(EVENT_REFRESH); }

// Saves after clearing, so the stored inventory becomes empty as well. No refresh event is sent.
bool berry_info_manager::reset() {
  clear();
  save();
  return true;
}

bool berry_info_manager::save() { return data::save_data::getInstance().save(); }

// The ordered JSON type keeps the keys in the order they are inserted, which is how the order of
// arrival survives saving without a field of its own.
nlohmann::ordered_json berry_info_manager::save_info() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (int32_t index : index_vec_) {
    const auto& item = items_.at(index);
    obj[std::to_string(index)] = nlohmann::ordered_json{{"i", item.index}, {"t", item.type}, {"v", item.value}};
  }
  return obj;
}

// A null pointer or a value that is not an object returns false and leaves the current berries
// alone. Otherwise they are replaced, and a record with an unusable key or shape is skipped
// without failing the load.
bool berry_info_manager::load_info(const nlohmann::ordered_json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  clear();
  common_lib::save_data::record_reader keys(nullptr);
  for (const auto& [key, record] : in_obj->items()) {
    int32_t index = -1;
    if (!record.is_object() || !keys.read_key(key, 0, common_lib::save_data::record_reader::I32_MAX, index)) continue;
    const nlohmann::json plain(record);
    common_lib::save_data::record_reader r(plain);
    // The berry is filed under its key, so that the index always matches its place.
    berry_info item{index, r.get_int("t", -1), r.get_num("v", 0)};
    // If an index comes up twice, the first berry stays. The index joins the vector only when the
    // map took the berry, which keeps the two in step.
    if (items_.emplace(index, item).second) index_vec_.push_back(index);
  }
  return true;
}

// A plain JSON object iterates its keys as sorted strings, so berries loaded this way are listed
// in that order, with "10" ahead of "2".
bool berry_info_manager::load_info(const nlohmann::json* in_obj) {
  // The cast picks the ordered overload; a bare nullptr would fit both.
  if (!in_obj) return load_info(static_cast<const nlohmann::ordered_json*>(nullptr));
  const nlohmann::ordered_json ordered(*in_obj);
  return load_info(&ordered);
}

}  // namespace vesk::contents::berry::logic

// The save group of the inventory is made here.
template vesk::contents::berry::logic::data::save_data& vesk::contents::berry::logic::data::save_data::getInstance();
