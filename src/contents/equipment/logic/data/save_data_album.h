#pragma once
// The album's save group (key "equip_album", data name "equipment_album_data"):
// {"i": album items by album index}; the opponent's copy comes from the same key.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::equipment::logic::data {

class save_data_album : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "equipment_album_data";
  static save_data_album& getInstance();
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 private:
  save_data_album();
};

}  // namespace vesk::contents::equipment::logic::data
