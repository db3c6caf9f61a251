#pragma once
// One deck of the "pet_deck" table: its name, price, its pets and the abilities their
// total stars enable, in rising order of the thresholds. Built once by the table loader
// and never changed afterwards.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"
#include "contents/pet_deck/logic/data/pet_deck_ability_data.h"

namespace vesk::contents::pet_deck::logic::data {

class pet_deck_data : public common_lib::data::data_object {
 public:
  // The highest n of the keys "p{n}" and "ab{n}_*".
  static constexpr int32_t MAX_SLOT = 4;

  // False for a null row; absent keys read as -1.
  bool load(const nlohmann::json& in_row);

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  int32_t cost_type() const { return cost_type_; }
  double cost() const { return cost_; }
  const std::vector<int32_t>& pet_index_vec() const { return pet_index_vec_; }
  const std::vector<pet_deck_ability_data>& ability_vec() const { return ability_vec_; }
  // The threshold of the last ability; 0 without one.
  int32_t max_star() const { return ability_vec_.empty() ? 0 : ability_vec_.back().star_count(); }

 private:
  int32_t index_ = -1;
  std::string name_;
  int32_t name_sub_type_ = -1;
  int32_t cost_type_ = -1;
  double cost_ = -1;
  std::vector<int32_t> pet_index_vec_;
  std::vector<pet_deck_ability_data> ability_vec_;
};

}  // namespace vesk::contents::pet_deck::logic::data
