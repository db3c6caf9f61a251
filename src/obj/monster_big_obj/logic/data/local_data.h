#pragma once
// Loader of the part table "monster_big_obj": one monster_big_obj_data per array element,
// kept under its position (the part kind). Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::monster_big_obj::logic::data {

class monster_big_obj_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // None for a negative index or one without a row; the first lookup loads the table.
  std::shared_ptr<monster_big_obj_data> get_data(int32_t in_index);
  // Marks the table as loaded, so that a given text replaces the embedded table.
  bool load_text(std::string_view in_text);
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
  bool loaded_ = false;
};

}  // namespace vesk::obj::monster_big_obj::logic::data
