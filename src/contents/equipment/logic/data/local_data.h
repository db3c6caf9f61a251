#pragma once
// Loader of the item table "equipment": one equipment_data per array element, kept under
// the element's position (which equals its "i"). Process-wide; clear() for tests.
// TODO: the list queries (by grade, by base index, by type, the pickable records) and the
// stat-range and ability filling that the other equipment tables do into these records.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::contents::equipment::logic::data {

class equipment_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  static local_data& getInstance();

  // None for a negative index or an index the table does not hold.
  std::shared_ptr<equipment_data> get_data(int32_t in_index) const;
  // Forgets every record and listener.
  void clear();

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;

 private:
  local_data();
};

}  // namespace vesk::contents::equipment::logic::data
