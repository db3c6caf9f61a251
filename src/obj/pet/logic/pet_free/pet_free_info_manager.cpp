#include "obj/pet/logic/pet_free/pet_free_info_manager.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "logic/log/log.h"
#include "obj/pet/logic/data/save_free_data.h"
#include "obj/pet/logic/pet_free/pet_free_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::pet::logic::pet_free {

pet_free_info_manager& pet_free_info_manager::getInstance() {
  static pet_free_info_manager instance;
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
  for (int32_t type : items_.index_vec())
    if (get_count(type) >= 1) return true;
  return false;
}

nlohmann::json pet_free_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  for (int32_t type : items_.index_vec())
    if (auto item = get_item(type)) obj[std::to_string(type)] = item->save();
  return obj;
}

bool pet_free_info_manager::load_info(const nlohmann::json* in_obj, const std::vector<std::string>* in_order) {
  if (!in_obj || !in_obj->is_object()) return false;
  items_.reset();
  const auto add = [this](const std::string& in_key, const nlohmann::json& in_record) {
    if (in_record.is_null()) return;
    char* end = nullptr;
    const long key = std::strtol(in_key.c_str(), &end, 10);
    if (end == in_key.c_str() || *end != '\0' || key < 0 || items_.get_obj(static_cast<int32_t>(key))) return;
    auto item = std::make_shared<pet_free_info>(static_cast<int32_t>(key));
    item->load(&in_record);
    items_.add(static_cast<int32_t>(key), item);
  };
  if (in_order)
    for (const auto& key : *in_order)
      if (const auto it = in_obj->find(key); it != in_obj->end()) add(key, *it);
  for (auto it = in_obj->begin(); it != in_obj->end(); ++it) add(it.key(), *it);
  return true;
}

}  // namespace vesk::obj::pet::logic::pet_free
