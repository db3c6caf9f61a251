/*
 * Moves the tickets between pet_free_info_manager and their save document, as a JSON object or as
 * text. The text pair also carries the order of the types, which the object pair cannot, since
 * nlohmann::json sorts its keys.
 */
#include "obj/pet/logic/data/save_free_data.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "obj/pet/logic/pet_free/pet_free_info.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"

namespace vesk::obj::pet::logic::data {

save_free_data& save_free_data::getInstance() {
  static save_free_data instance;
  return instance;
}

save_free_data::save_free_data() : save_data_abstract(DATA_NAME) {}

bool save_free_data::set_info(const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  const auto* found = find_member(in_obj, KEY_INFO);
  return !found || found->is_null() || pet_free::pet_free_info_manager::getInstance().load_info(found);
}

bool save_free_data::set_info_text(const std::string& in_text, const nlohmann::json& in_obj) {
  if (!in_obj.is_object()) return false;
  // Parsed a second time only to learn the key order; the values still come from in_obj. Parsing
  // does not throw here: unreadable text gives a value that is no object, and the order list stays
  // empty.
  const auto ordered = nlohmann::ordered_json::parse(in_text, nullptr, false);
  std::vector<std::string> order;
  if (const auto it = ordered.is_object() ? ordered.find(KEY_INFO) : ordered.end();
      it != ordered.end() && it->is_object())
    for (const auto& member : it->items()) order.push_back(member.key());
  const auto* found = find_member(in_obj, KEY_INFO);
  return !found || found->is_null() || pet_free::pet_free_info_manager::getInstance().load_info(found, &order);
}

std::string save_free_data::make_info_text() const {
  nlohmann::ordered_json tickets = nlohmann::ordered_json::object();
  const auto& manager = pet_free::pet_free_info_manager::getInstance();
  // The manager's order becomes the text's order: types 7 and 2 are written as "7", "2", where a
  // sorted object would give "2", "7".
  for (int32_t type : manager.index_vec())
    if (auto item = manager.get_item(type))
      tickets[std::to_string(type)] = nlohmann::ordered_json::parse(item->save().dump());
  return nlohmann::ordered_json{{KEY_INFO, tickets}}.dump();
}

nlohmann::json save_free_data::make_info_obj() const {
  return nlohmann::json{{KEY_INFO, pet_free::pet_free_info_manager::getInstance().save_info()}};
}

}  // namespace vesk::obj::pet::logic::data
