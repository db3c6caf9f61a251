#pragma once
// Loader of the table "skill_active": one skill_active_data per array element, kept under the
// element's position. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::unit::skill_record::active_data {

class skill_active_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // None for a negative row or a position without a record.
  std::shared_ptr<skill_active_data> get_data_using_index(int32_t in_index) const;
  // Forgets every row and listener.
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::obj::unit::skill_record::active_data
