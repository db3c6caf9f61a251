#pragma once
// What the reward boxes and the reward faces need of the equipment records by item grade:
// the records of a grade a reward draw picks among, a record's grade and a grade's text
// colour. Provided by the equipment feature's installer; the null stand-in knows no record.
#include <cstdint>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::contents::equipment::api {

// An equipment record as a reward draw picks among them: its index, whether a draw may
// give it, and whether a player may hold only one item of it.
struct draw_record {
  int32_t index = -1;
  bool pick_enable = false;
  bool is_unique = false;
  bool operator==(const draw_record&) const = default;
};

class equipment_grades {
 public:
  virtual ~equipment_grades() = default;
  // The equipment records of an item grade in table order (empty when none).
  virtual std::vector<draw_record> get_data_vec_using_grade(int32_t in_grade) = 0;
  // The item grade of an equipment record; -1 without one.
  virtual int32_t get_grade(int32_t in_equipment_index) = 0;
  // The text colour of an item grade (white for an unknown one).
  virtual uint32_t get_grade_color(int32_t in_grade) = 0;
};

class null_equipment_grades : public equipment_grades {
 public:
  std::vector<draw_record> get_data_vec_using_grade(int32_t) override { return {}; }
  int32_t get_grade(int32_t) override { return -1; }
  uint32_t get_grade_color(int32_t) override { return 0xFFFFFF; }
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, equipment_grades, grades, "contents/equipment/equipment_installer.h")
