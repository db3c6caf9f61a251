#pragma once
// The animal piece shop's save group (key "animal_shop", data name "animal_shop_data"):
// the one member "i" maps each offer number, as decimal text, to its record. The offers
// themselves are animal_shop_info_manager's. No copy for an opponent.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::obj::animal::logic::data {

class save_data_shop : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "animal_shop_data";

  static save_data_shop& getInstance();

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  // The records in the order they were added (the plain info object sorts its keys).
  std::string make_info_text() const override;

 protected:
  bool set_info_text(const std::string& in_text, const nlohmann::json& in_obj) override;

 private:
  save_data_shop();
};

}  // namespace vesk::obj::animal::logic::data
