#pragma once
// The advert cooldown save group (key "ad", data name "ad_cooltime_data"): the one
// member "i" maps each cooldown type, as decimal text, to its end time in seconds of the
// game clock. The table itself is ad_cooltime_info_manager's.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::logic::ad::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "ad_cooltime_data";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data();
};

}  // namespace vesk::logic::ad::data
