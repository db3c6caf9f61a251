#pragma once
// The user save group (key "user", data name "user_data"): wraps the account record and
// wallet of user_data under the one member "i". Holds nothing of its own. A record
// whose fields have other kinds is refused (kept aside as unreadable).
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::logic::user {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "user_data";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data();
  // The account record holds each field of user_data with the kind it is written with.
  static bool record_fits(const nlohmann::json& in_record);
};

}  // namespace vesk::logic::user
