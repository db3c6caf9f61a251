#pragma once
// Loader of the table "ability": one ability_data per array element, kept under the
// element's position, which is the ability id. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::logic::ability {

class ability_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // None for a negative id or an id without a row.
  std::shared_ptr<ability_data> get_data_using_index(int32_t in_index) const;
  // Forgets every row and listener.
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::logic::ability
