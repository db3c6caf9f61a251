#pragma once
// What the automatic level-up reads of an owned heroine or pet record.

namespace vesk::logic::services {

struct unit_level_record {
  int level = 1;
  int lv_max = 1;
  int star = 3;
  bool is_level_up_lock = false;
};

}  // namespace vesk::logic::services
