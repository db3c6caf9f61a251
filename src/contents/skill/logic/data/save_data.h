#pragma once
// The learned-skill save group (key "skill", data name "skill_data"): the member "i"
// maps each learned skill index, as decimal text, to {"l": level}. Takes a PvP
// opponent's copy.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::skill::logic::data {

class save_data : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";
  static constexpr const char* DATA_NAME = "skill_data";

  static save_data& getInstance();
  // The member of a group object, or none (also for a value that is no object); the
  // skill groups read their members through it.
  static const nlohmann::json* member_of(const nlohmann::json& in_obj, const char* in_key);

  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;

 private:
  save_data();
};

}  // namespace vesk::contents::skill::logic::data
