#pragma once
// The save groups of the pick cards ("equip_card", data name "equipment_card_data":
// {"c_i": cards}) and of the pity counters ("equip_fix_grade", data name
// "equipment_fix_data": {"i": counters}). No opponent copies.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::equipment::logic::data {

class save_data_card : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "c_i";
  static constexpr const char* DATA_NAME = "equipment_card_data";
  static save_data_card& getInstance();
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data_card();
};

class save_data_fix_grade : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "equipment_fix_data";
  static save_data_fix_grade& getInstance();
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data_fix_grade();
};

}  // namespace vesk::contents::equipment::logic::data
