#pragma once
// Loader of the field-object table "game_object": one game_obj_data per array element,
// kept under its position (which equals its "i"); gaps are null. Process-wide;
// clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::game_obj::logic::data {

class game_obj_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // Null for a negative position or one without a row. An empty table loads the
  // embedded one first.
  std::shared_ptr<game_obj_data> get_data_using_index(int32_t in_index);
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::obj::game_obj::logic::data
