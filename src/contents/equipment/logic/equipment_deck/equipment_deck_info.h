#pragma once
// One owned crafting recipe, saved as {"i": recipe index}.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::contents::equipment::logic::equipment_deck {

class equipment_deck_info : public common_lib::data::data_object {
 public:
  explicit equipment_deck_info(int32_t in_index = -1) : index_(in_index) {}
  nlohmann::json save() const;
  // False when missing; the index becomes the stored "i" (-1 when missing).
  bool load(const nlohmann::json* in_obj);
  int32_t index() const { return index_; }

 private:
  int32_t index_;
};

}  // namespace vesk::contents::equipment::logic::equipment_deck
