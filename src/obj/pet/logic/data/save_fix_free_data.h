#pragma once
// The the paid-pick counters' save group (key "pet_fix_free", data name "pet_fix_free_data"): {"i": counters of kinds
// 0, 1 and 7}; no opponent copy.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::pet::logic::data {

class save_fix_free_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "pet_fix_free_data";

  static save_fix_free_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_fix_free_data();
};

}  // namespace vesk::obj::pet::logic::data
