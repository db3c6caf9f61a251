/*
 * Turns the rows of the attendance table into attendance_data objects and finds them by position
 * or, with a linear scan, by day.
 */
#include "contents/event/logic/attendance/local_data.h"

#include <nlohmann/json.hpp>

#include "contents/event/logic/attendance/attendance_data.h"

namespace vesk::contents::event::logic::attendance {

local_data::local_data() : local_data_abstract("attendance local data", "attendance") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  if (!in_data.is_object()) return nullptr;
  auto record = std::make_shared<attendance_data>();
  // The result can be ignored: load returns false only for a null pointer, and this one points at
  // in_data.
  record->load(&in_data);
  return record;
}

std::shared_ptr<attendance_data> local_data::get_data_using_index(int32_t in_index) const {
  return local_data_abstract::get_data_using_index<attendance_data>(in_index);
}

std::shared_ptr<attendance_data> local_data::get_data_using_day(int32_t in_day) const {
  // attendance_data starts with day -1, so a search for -1 must not match such a row.
  if (in_day < 1) return nullptr;
  for (int32_t i : index_vec()) {
    auto row = get_data_using_index(i);
    if (row && row->day() == in_day) return row;
  }
  return nullptr;
}

}  // namespace vesk::contents::event::logic::attendance
