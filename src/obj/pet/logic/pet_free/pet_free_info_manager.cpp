/*
 * Keeps a count of free pick tickets for each type: add_count and sub_count change it, and the
 * lookups read it. Both changes go through set_count, which stores the number, saves, then tells
 * pet_manager, so a listener that reads back gets the stored value. save_info and load_info turn
 * the list into json and back; load_info itself neither saves nor sends an event.
 */
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "logic/log/log.h"
#include "obj/pet/logic/data/save_free_data.h"
#include "obj/pet/logic/pet_free/pet_free_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::pet::logic::pet_free {

pet_free_info_manager& pet_free_info_manager::getInstance() {
  static pet_free_info_manager instance;
  // Static, so the join runs once. The hook clears only memory, while reset() also saves.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.items_.reset(); });
  (void)joined;
  return instance;
}

std::shared_ptr<pet_free_info> pet_free_info_manager::get_item(int32_t in_type) const {
  if (in_type < 0) return nullptr;
  return items_.get<pet_free_info>(in_type);
}

int32_t pet_free_info_manager::get_count(int32_t in_type) const {
  auto item = get_item(in_type);
  return item ? item->count() : 0;
}

void pet_free_info_manager::set_count(pet_free_info& in_item, int32_t in_count) {
  in_item.set_count(in_count < 0 ? 0 : in_count);
  (void)data::save_free_data::getInstance().save();
  // The refresh carries the value asked for, before the clamp.
  pet_manager::getInstance().dispatch_refresh_free_count(in_item.type(), in_count);
  ::vesk::logic::log::log::getInstance().print_trace(
      "pet_free_info_manager",
      "set_count index : " + std::to_string(in_item.type()) + ", count : " + std::to_string(in_count));
}

bool pet_free_info_manager::add_count(int32_t in_type, int32_t in_count) {
  if (in_type < 0) return false;
  auto item = get_item(in_type);
  // The first grant makes an entry at 0 and fixes the type's place in index_vec; a grant of 2 then
  // takes it from 0 to 2.
  if (!item) {
    item = std::make_shared<pet_free_info>(in_type);
    items_.add(in_type, item);
  }
  set_count(*item, item->count() + in_count);
  return true;
}

bool pet_free_info_manager::sub_count(int32_t in_type, int32_t in_count) {
  auto item = get_item(in_type);
  const int32_t held = item ? item->count() : 0;
  // The item test matters when in_count is 0: with no entry, 0 - 0 passes the first test and item
  // would still be null.
  if (held - in_count < 0 || !item) return false;
  set_count(*item, held - in_count);
  return true;
}

bool pet_free_info_manager::reset() {
  items_.reset();
  (void)data::save_free_data::getInstance().save();
  return true;
}

bool pet_free_info_manager::is_exist() const {
  // An entry stays at 0 after its last ticket is used, so the counts are tested and not just the
  // list.
  for (int32_t type : items_.index_vec())
    if (get_count(type) >= 1) return true;
  return false;
}

nlohmann::json pet_free_info_manager::save_info() const {
  // A json object sorts its keys as text ("10" before "2"), so the grant order is lost here;
  // load_info takes it through in_order.
  nlohmann::json obj = nlohmann::json::object();
  for (int32_t type : items_.index_vec())
    if (auto item = get_item(type)) obj[std::to_string(type)] = item->save();
  return obj;
}

bool pet_free_info_manager::load_info(const nlohmann::json* in_obj, const std::vector<std::string>* in_order) {
  if (!in_obj || !in_obj->is_object()) return false;
  items_.reset();
  common_lib::save_data::record_reader r(in_obj);
  // The members in the order their types were first given when that order is known,
  // then any the order does not name.
  const auto add = [&](const std::string& in_key, const nlohmann::json& in_record) {
    if (!r.ok() || in_record.is_null()) return;
    int32_t key = -1;
    // A key already added is skipped, which lets the second pass run over the whole object: with
    // the order 3, 1 it finds both present and adds neither again.
    if (!r.read_key(in_key, 0, common_lib::save_data::record_reader::I32_MAX, key) || items_.get_obj(key)) return;
    auto item = std::make_shared<pet_free_info>(key);
    if (!r.require(item->load(&in_record), "free ticket " + in_key.substr(0, 40))) return;
    items_.add(key, item);
  };
  if (in_order)
    for (const auto& key : *in_order)
      if (const auto it = in_obj->find(key); it != in_obj->end()) add(key, *it);
  for (auto it = in_obj->begin(); it != in_obj->end(); ++it) add(it.key(), *it);
  // A record that does not read leaves no ticket of it, never half of them.
  if (!r.ok()) items_.reset();
  return r.ok();
}

}  // namespace vesk::obj::pet::logic::pet_free
