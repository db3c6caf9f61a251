#pragma once
// The free pick tickets' save group (key "pet_free", data name "pet_free_data"): {"i": tickets by type}; no
// opponent copy.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::pet::logic::data {

class save_free_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "pet_free_data";

  static save_free_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  // The tickets keep the order their types were first given: written and read in the
  // order they stand in the text, not in the sorted order of the JSON object.
  bool set_info_text(const std::string& in_text, const nlohmann::json& in_obj) override;
  std::string make_info_text() const override;

 private:
  save_free_data();
};

}  // namespace vesk::obj::pet::logic::data
