#pragma once
// Loader of the table "skill": one skill_data per array element, kept under the
// element's position. Process-wide; clear() for tests.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::obj::unit::skill_record {

class skill_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // None for a negative row or a position without a record.
  std::shared_ptr<skill_data> get_data_using_index(int32_t in_index) const;
  // Number of records loaded.
  int32_t max_index() const { return item_size(); }
  // Forgets every row and listener.
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::obj::unit::skill_record
