#pragma once
// The one record of the "tap_dragon" table: the shared unit record (name, base stat,
// armature) plus its two pictures. Loaded at boot; no battle code reads it.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"
#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::tap_dragon::logic::data {

class tap_dragon_data : public common_lib::data::data_object, public unit::data::unit_local_data {
 public:
  static constexpr const char* KEY_FILENAME = "f";

  tap_dragon_data() = default;

  // False for a value that is not a record.
  bool load(const nlohmann::json& in_row);

  const std::string& profile_path() const { return profile_path_; }
  const std::string& pic_big() const { return pic_big_; }

 private:
  std::string profile_path_;
  std::string pic_big_;
};

}  // namespace vesk::obj::tap_dragon::logic::data
