#pragma once
// Loader of the album table "equipment_album", records kept by position.
// Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::contents::equipment::logic::equipment_album_data {

class equipment_album_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();
  // None for a negative index or one the table does not hold.
  std::shared_ptr<equipment_album_data> get_data_using_index(int32_t in_index) const;
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::equipment::logic::equipment_album_data
