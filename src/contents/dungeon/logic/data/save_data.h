#pragma once
// The dungeon records' save group (key "dungeon", data name "d_d"): {"i": records by
// stage id}; an opponent's document fills the enemy table from its "i", over the
// defaults (the table is rebuilt for each opponent).
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::dungeon::logic::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "d_d";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 private:
  save_data();
};

}  // namespace vesk::contents::dungeon::logic::data
