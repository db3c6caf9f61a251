#pragma once
// The owned-animal save group (key "animal", data name "animal_data"): the one member
// "i" maps each animal index, as decimal text, to its record; the opponent's copy comes
// the same way. The records themselves are animal_info_manager's.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::animal::logic::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "animal_data";

  static save_data& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  // The records in the order they were added (the plain info object sorts its keys).
  std::string make_info_text() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 protected:
  bool set_info_text(const std::string& in_text, const nlohmann::json& in_obj) override;

 private:
  save_data();
};

}  // namespace vesk::obj::animal::logic::data
