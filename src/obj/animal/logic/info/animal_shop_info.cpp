/*
 * Represents one shop offer: an animal, a cost type, a number of pieces and whether it was bought.
 * The total cost is derived from animal_manager's piece price when the offer is made or loaded,
 * and is not part of the saved record.
 */
#include "obj/animal/logic/info/animal_shop_info.h"

#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "obj/animal/logic/util/animal_manager.h"

namespace vesk::obj::animal::logic::info {

animal_shop_info::animal_shop_info(int in_index, int in_animal_index, int in_cost_type, int in_value)
    : index_(in_index), animal_index_(in_animal_index), cost_type_(in_cost_type), value_(in_value) {
  refresh_cost();
}

void animal_shop_info::refresh_cost() {
  const int one =
      ::vesk::obj::animal::logic::util::animal_manager::getInstance().make_piece_cost(animal_index_, cost_type_);
  // A unit price of 30 and a value of 5 give 150; a unit price below 1 makes the total -1 whatever
  // the value.
  cost_ = one < 1 ? -1 : one * value_;
}

nlohmann::json animal_shop_info::save() const {
  return {{"a_i", animal_index_}, {"c_t", cost_type_}, {"v", value_}, {"d_b", did_buy_}};
}

bool animal_shop_info::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  common_lib::save_data::record_reader r(in_record);
  const int32_t animal = r.get_int("a_i", -1, -1);
  const int32_t cost_type = r.get_int("c_t", -1, -1);
  const int32_t value = r.get_int("v", 1, 0);
  const bool did_buy = r.get_bool("d_b", false);
  if (!r.ok()) return false;
  animal_index_ = animal;
  cost_type_ = cost_type;
  value_ = value;
  did_buy_ = did_buy;
  // Must follow the assignments, as the price depends on the animal, cost type and value just
  // loaded.
  refresh_cost();
  return true;
}

}  // namespace vesk::obj::animal::logic::info
