#pragma once
// Loader of the attendance table "attendance": one attendance_data per row, kept under
// its position. The attendance page makes one for each window it fills.
#include <cstdint>
#include <memory>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::contents::event::logic::attendance {

class attendance_data;

class local_data : public common_lib::data::local_data_abstract {
 public:
  local_data();
  std::shared_ptr<attendance_data> get_data_using_index(int32_t in_index) const;
  // The first row of that day; none for a day below 1 or not in the table.
  std::shared_ptr<attendance_data> get_data_using_day(int32_t in_day) const;

 protected:
  common_lib::data::data_struct::object_ptr make_data(const nlohmann::json& in_data) override;
};

}  // namespace vesk::contents::event::logic::attendance
