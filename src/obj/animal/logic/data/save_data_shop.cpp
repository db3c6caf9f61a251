/*
 * Connects the piece shop's offers in animal_shop_info_manager with their save group. Saving asks
 * the manager for its records and puts them under KEY_INFO; loading takes that member out and
 * gives it back to the manager. Offers read through set_info_text keep their stored order, while
 * set_info sees keys already sorted as text.
 */
#include "obj/animal/logic/data/save_data_shop.h"

#include <nlohmann/json.hpp>
#include <string>

#include "obj/animal/logic/data/util_ordered_info.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"

namespace vesk::obj::animal::logic::data {

save_data_shop& save_data_shop::getInstance() {
  static save_data_shop instance;
  return instance;
}

save_data_shop::save_data_shop() : save_data_abstract(DATA_NAME) {}

// Without the member, or with a null one, the current offers stay and the result is true.
bool save_data_shop::set_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  const auto* found = find_member(in_obj, KEY_INFO);
  return !found || found->is_null() || info::animal_shop_info_manager::getInstance().load_info(*found);
}

nlohmann::json save_data_shop::make_info_obj() const {
  nlohmann::json obj = nlohmann::json::object();
  obj[KEY_INFO] = nlohmann::json(info::animal_shop_info_manager::getInstance().save_info());
  return obj;
}

std::string save_data_shop::make_info_text() const {
  return util_ordered_info::make_text(KEY_INFO, info::animal_shop_info_manager::getInstance().save_info());
}

bool save_data_shop::set_info_text(const std::string& in_text, const nlohmann::json& in_obj) {
  // The parsed object has lost the order of its keys; the text still holds it.
  nlohmann::ordered_json records;
  if (!util_ordered_info::read_member(in_text, KEY_INFO, records)) return set_info(in_obj);
  // A null here means that the text was readable but held no offers, so load_info is not called.
  return records.is_null() || info::animal_shop_info_manager::getInstance().load_info(records);
}

}  // namespace vesk::obj::animal::logic::data
