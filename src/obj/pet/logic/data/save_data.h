#pragma once
// The owned pets' save group (key "pet_v2", data name "pet_data"): {"i": {pet index:
// record}}; an opponent's document gives the PvP copy from its "i".
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::pet::logic::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "pet_data";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 private:
  save_data();
};

}  // namespace vesk::obj::pet::logic::data
