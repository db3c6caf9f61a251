#pragma once
// The heroine's save group (key "hero", data name "hero_data"): {"i": the player's
// record}; an opponent's document gives the PvP copy from its "i".
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::hero::logic::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "hero_data";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 private:
  save_data();
};

}  // namespace vesk::obj::hero::logic::data
