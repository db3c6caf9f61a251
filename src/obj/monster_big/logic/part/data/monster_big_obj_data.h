#pragma once
// One part kind of the "monster_big_obj" table: the skeletal file of a big boss's hand
// or head and where its hit box lies. Every other field of the shared unit record keeps
// its default; the part faces left.
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"
#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::monster_big::logic::part::data {

class monster_big_obj_data : public common_lib::data::data_object, public unit::data::unit_local_data {
 public:
  monster_big_obj_data() = default;

  // False for a value that is not a row.
  bool load(const nlohmann::json& in_row);
};

}  // namespace vesk::obj::monster_big::logic::part::data
