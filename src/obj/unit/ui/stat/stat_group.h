#pragma once
// The thirteen stat rows of a unit shown by the pet stat panel and the other stat panels:
// DPS, attack, defence, skill attack and defence, hp, attack speed, the critical and
// dodge rates, move speed, range and the normal attack type, in blocks of five, five and
// three. Built once by its panel and refilled from a whole unit stat record.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::unit::ui::stat {

class stat_item;

class stat_group : public platform::display_object_container {
 public:
  static constexpr int32_t ROW_IDS[] = {9998, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9997};
  static constexpr double BLOCK_GAP = 14;

  static std::shared_ptr<stat_group> create();
  // The value a row takes from the record (DPS: the integer attack over the exact attack
  // speed, rounded half up, 0 for a speed of 0 or less).
  static double row_value(const ::vesk::obj::unit::stat::unit_stat& in_stat, int32_t in_stat_index);
  // False (rows unchanged) without a record or without rows.
  bool set_info(const ::vesk::obj::unit::stat::unit_stat* in_stat);
  const std::vector<std::shared_ptr<stat_item>>& rows() const { return rows_; }
  void dispose() override;

 protected:
  stat_group() = default;

 private:
  void build();
  std::vector<std::shared_ptr<stat_item>> rows_;
};

}  // namespace vesk::obj::unit::ui::stat
