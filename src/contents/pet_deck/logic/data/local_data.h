#pragma once
// Loader of the "pet_deck" table (sixteen decks keyed by their position, which equals
// their index). Reads the table on the first lookup; process-wide, clear() for tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/data/local_data_on_demand.h"

namespace vesk::contents::pet_deck::logic::data {

class pet_deck_data;

class local_data : public common_lib::data::local_data_on_demand {
 public:
  static local_data& getInstance();

  // Null for a negative index or one without a record.
  std::shared_ptr<pet_deck_data> get_data_using_index(int32_t in_index);
  // Every deck index of the table, in table order.
  std::vector<int32_t> all_index_vec();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::pet_deck::logic::data
