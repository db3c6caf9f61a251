/*
 * Keeps the player's artifacts and the opponent's in two stores of the same shape, and changes,
 * saves and loads them. Each store pairs a map for lookup with a vector for order, and both must
 * hold the same indexes because the loops use at(), which throws on a missing key. Changes to the
 * player's store end in save(), while loading fills a store through read_records without saving.
 * Opponent records get their abilities while loading; the player's are otherwise computed by a
 * later refresh_stat.
 */
#include "contents/artifact/logic/info/artifact_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "conf.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/data/local_data.h"
#include "contents/artifact/logic/data/save_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::artifact::logic::info {

namespace {

// The balancing-test build starts every record at twice its row's maximum level.
void apply_balancing_level(artifact_info& io_item) {
  if (!conf::is_balancing_test()) return;
  if (const auto row = data::local_data::getInstance().get_data_using_index(io_item.index()))
    io_item.set_lv(row->max_level() * 2);
}

}  // namespace

void artifact_store::put(std::shared_ptr<artifact_info> in_item) {
  const int32_t index = in_item->index();
  // The index joins the order only when it is new, so replacing a record neither moves it nor
  // lists it twice.
  if (items.find(index) == items.end()) index_vec.push_back(index);
  items[index] = std::move(in_item);
}

artifact_info_manager& artifact_info_manager::getInstance() {
  static artifact_info_manager instance;
  // A static initializer runs once, so the reset callback is registered a single time however
  // often getInstance is called.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void artifact_info_manager::clear() {
  items_.clear();
  enemy_.reset();
}

bool artifact_info_manager::add_item(int32_t in_index, bool in_need_save, bool in_need_refresh_global_buff) {
  if (get_item(in_index)) return false;
  auto item = std::make_shared<artifact_info>(in_index);
  // The level is settled before the abilities are computed from it. refresh_stat still has to
  // follow, since outside the balancing test no level is set here.
  apply_balancing_level(*item);
  item->refresh_stat(true);
  items_.put(std::move(item));
  if (in_need_save) save();
  if (in_need_refresh_global_buff) artifact_manager::getInstance().refresh_global_buff(false);
  return true;
}

std::shared_ptr<artifact_info> artifact_info_manager::get_item(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  const auto it = items_.items.find(in_index);
  return it == items_.items.end() ? nullptr : it->second;
}

int32_t artifact_info_manager::get_level(int32_t in_index) const {
  const auto item = get_item(in_index);
  // 0 means not owned.
  return item ? item->lv() : 0;
}

bool artifact_info_manager::reinforcement(int32_t in_index) {
  const auto item = get_item(in_index);
  if (!item) return false;
  item->set_lv(item->lv() + 1);
  save();
  item->refresh_stat(true);
  return true;
}

bool artifact_info_manager::remove(int32_t in_index) {
  if (!get_item(in_index)) return false;
  items_.items.erase(in_index);
  auto& order = items_.index_vec;
  // The order vector is trimmed along with the map; an index left behind would make at() throw in
  // refresh_stat and save_info.
  order.erase(std::remove(order.begin(), order.end(), in_index), order.end());
  save();
  return true;
}

bool artifact_info_manager::reset() {
  // Only the player's store is emptied; the opponent's copy stays, unlike in clear().
  items_.clear();
  save();
  return true;
}

bool artifact_info_manager::refresh_stat(bool in_force) {
  if (items_.index_vec.empty()) return false;
  for (int32_t index : items_.index_vec) items_.items.at(index)->refresh_stat(in_force);
  return true;
}

bool artifact_info_manager::save() { return data::save_data::getInstance().save(); }

int32_t artifact_info_manager::total_lv() const {
  int32_t total = 0;
  for (const auto& [index, item] : items_.items) total += item->lv();
  return total;
}

nlohmann::ordered_json artifact_info_manager::save_info() const {
  // An ordered object keeps the order in which keys are added. A plain json object would sort them
  // as text and put "10" before "2", losing the stored order.
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (int32_t index : items_.index_vec)
    obj[std::to_string(index)] = nlohmann::ordered_json(items_.items.at(index)->save());
  return obj;
}

namespace {

// Reads the records of a saved object into a store; keys without a value or with a
// key that is no index are skipped.
template <class Json>
void read_records(const Json& in_obj, artifact_store& out_store, bool in_is_enemy) {
  common_lib::save_data::record_reader keys(nullptr);
  for (const auto& [key, record] : in_obj.items()) {
    int32_t index = -1;
    // read_key receives the bounds 0 and I32_MAX, and a refused key skips this record without
    // stopping the load.
    if (record.is_null() || !keys.read_key(key, 0, common_lib::save_data::record_reader::I32_MAX, index)) continue;
    auto item = std::make_shared<artifact_info>(index);
    const nlohmann::json plain(record);
    if (!item->load(&plain)) continue;
    // The record is filed under its key whatever its "i" says.
    if (item->index() != index) continue;
    apply_balancing_level(*item);
    // With a row maximum of 20, an uploaded level of 500 becomes 20 and a level of -1 becomes 1.
    // The balancing test is exempt because its doubled level, 40 here, would be cut back to 20.
    if (in_is_enemy) {
      // An opponent's level comes from another player's upload: keep it inside the row's
      // range before its abilities are computed from it.
      if (const auto row = data::local_data::getInstance().get_data_using_index(index);
          row && !conf::is_balancing_test())
        item->clamp_lv(row->max_level());
      item->refresh_stat(true);
    }
    out_store.put(std::move(item));
  }
}

}  // namespace

bool artifact_info_manager::load_info(const nlohmann::ordered_json* in_obj) {
  // Refused before the store is emptied, so bad input leaves the present artifacts as they were.
  if (!in_obj || !in_obj->is_object()) return false;
  items_.clear();
  read_records(*in_obj, items_, false);
  return true;
}

bool artifact_info_manager::load_info(const nlohmann::json* in_obj) {
  // The cast selects the ordered overload; a bare nullptr would fit both.
  if (!in_obj) return load_info(static_cast<const nlohmann::ordered_json*>(nullptr));
  // The plain object has already sorted its keys as text, so the artifacts are stored in that
  // order here.
  const nlohmann::ordered_json ordered(*in_obj);
  return load_info(&ordered);
}

bool artifact_info_manager::load_info_enemy(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // The store is made once and then refilled, so a pointer from data_enemy() stays valid across
  // opponent loads and reset_enemy(), until clear() frees it.
  if (!enemy_) enemy_ = std::make_unique<artifact_store>();
  enemy_->clear();
  read_records(*in_obj, *enemy_, true);
  return true;
}

bool artifact_info_manager::reset_enemy() {
  if (!enemy_) return false;
  enemy_->clear();
  return true;
}

}  // namespace vesk::contents::artifact::logic::info

// The save group of the owned artifacts is made here.
template vesk::contents::artifact::logic::data::save_data&
vesk::contents::artifact::logic::data::save_data::getInstance();
