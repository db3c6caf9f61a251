#pragma once
// The owned recipes' save group (key "equip_deck", data name "equipment_deck_data"):
// {"i": owned recipes}. No opponent copy.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::equipment::logic::equipment_deck {

class save_data_deck : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "equipment_deck_data";

  static save_data_deck& getInstance();

  // A group without "i" keeps the recipes owned before.
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data_deck();
};

}  // namespace vesk::contents::equipment::logic::equipment_deck
