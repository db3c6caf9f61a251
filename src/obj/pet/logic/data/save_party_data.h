#pragma once
// The the pet parties' save group (key "pet_party", data name "p_p_d"): {"i": parties, "e_i": {"c_p_": current party}};
// no opponent copy.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::pet::logic::data {

class save_party_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* KEY_ETC_INFO = "e_i";
  static constexpr const char* DATA_NAME = "p_p_d";

  static save_party_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_party_data();
};

}  // namespace vesk::obj::pet::logic::data
