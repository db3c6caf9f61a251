#pragma once
// The loadouts' save group (key "equip_set", data name "equip_s_d"): "i" maps each
// loadout index, as decimal text, to {"i": parts}; "e_i" holds {"c_s_i": current
// loadout}. An opponent's copy reads only "i".
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::equipment::logic::data {

class save_data_set : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* KEY_ETC_INFO = "e_i";
  static constexpr const char* DATA_NAME = "equip_s_d";

  static save_data_set& getInstance();

  // "e_i" first, then "i".
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 private:
  save_data_set();
};

}  // namespace vesk::contents::equipment::logic::data
