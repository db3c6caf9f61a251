#pragma once
// One offer of the animal piece shop: a number of pieces of one animal for one currency,
// bought at most once. The price follows the current table at construction and load.
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::animal::logic::info {

class animal_shop_info {
 public:
  animal_shop_info(int in_index, int in_animal_index, int in_cost_type, int in_value);

  nlohmann::json save() const;
  // False for a value that is not a record.
  bool load(const nlohmann::json& in_record);

  int index() const { return index_; }
  int animal_index() const { return animal_index_; }
  int cost_type() const { return cost_type_; }
  int value() const { return value_; }
  // -1 when one piece has no price in that currency.
  int cost() const { return cost_; }
  bool did_buy() const { return did_buy_; }
  void set_did_buy(bool in_v) { did_buy_ = in_v; }

 private:
  void refresh_cost();

  int index_ = -1;
  int animal_index_ = -1;
  int cost_type_ = -1;
  int value_ = 1;
  int cost_ = -1;
  bool did_buy_ = false;
};

}  // namespace vesk::obj::animal::logic::info
