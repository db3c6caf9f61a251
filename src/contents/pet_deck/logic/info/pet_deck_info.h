#pragma once
// One owned pet deck, saved as {"i": index}. Held by pet_deck_info_manager's stores.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::contents::pet_deck::logic::info {

class pet_deck_info : public common_lib::data::data_object {
 public:
  explicit pet_deck_info(int32_t in_index = -1) : index_(in_index) {}

  nlohmann::json save() const;
  // False for null; otherwise reads "i" (-1 when absent or of the wrong shape).
  bool load(const nlohmann::json& in_record);
  int32_t index() const { return index_; }

 private:
  int32_t index_;
};

}  // namespace vesk::contents::pet_deck::logic::info
