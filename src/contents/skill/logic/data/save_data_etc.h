#pragma once
// The skill extras save group (key "skill_etc", data name "skill_etc_data"): "h_ps",
// whether the passive slot was bought. No opponent copy.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::skill::logic::data {

class save_data_etc : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_HAS_PASSIVE_SLOT = "h_ps";
  static constexpr const char* DATA_NAME = "skill_etc_data";

  static save_data_etc& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data_etc();
};

}  // namespace vesk::contents::skill::logic::data
