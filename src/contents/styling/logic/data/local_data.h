#pragma once
// The two table loaders of the styling package: "styling" (costumes) and "dress" (dress
// records), each keeping its records by position. Process-wide.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::unit::model {
struct dress_data;
}

namespace vesk::contents::styling::logic::data {

class styling_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();
  std::shared_ptr<styling_data> get_data_using_index(int32_t in_index) const;
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

class dress_local_data : public common_lib::data::local_data_abstract {
 public:
  static dress_local_data& getInstance();
  // Null for a negative index or an empty position.
  const obj::unit::model::dress_data* get_data_using_index(int32_t in_index) const;
  void clear();

  // A dress record from a table object: pairs 1 to 7 in order (bone type -1 dropped,
  // "-" read as the empty name), shown bone types 1 to 3 (negative ones dropped).
  static obj::unit::model::dress_data load(const nlohmann::json& in_record);

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  dress_local_data();
};

}  // namespace vesk::contents::styling::logic::data
