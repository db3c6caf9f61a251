#pragma once
// The tutorial save group (key "tuto", local data name "tutorial_data", no save delay):
// {"i": the done set}, the set being tutorial_data_manager's. No copy for an opponent.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::tutorial::logic::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "tutorial_data";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data();
};

}  // namespace vesk::tutorial::logic::data
