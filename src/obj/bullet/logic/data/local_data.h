#pragma once
// Loader of the bullet table "bullet": one bullet_data per array element, kept under
// its position (which equals its "i"). Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::bullet::logic::data {

class bullet_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // None for a negative position or one without a row. An empty table loads the
  // embedded one first.
  std::shared_ptr<bullet_data> get_data(int32_t in_index);
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::obj::bullet::logic::data
