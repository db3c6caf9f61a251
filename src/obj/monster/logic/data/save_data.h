#pragma once
// The monster kill-count save group (key "monster", data name "monster_data"): the one
// member "i" maps each monster index, as decimal text, to its kills over the whole
// game. The counts themselves are monster_info_manager's. No copy for an opponent.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::monster::logic::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "monster_data";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data();
};

}  // namespace vesk::obj::monster::logic::data
