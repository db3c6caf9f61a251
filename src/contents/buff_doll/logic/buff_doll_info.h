#pragma once
// One owned doll: its type, remaining battle seconds and ability (none for the period
// marker).
#include <cstdint>
#include <optional>

#include "logic/ability/ability_stat_data.h"

namespace vesk::contents::buff_doll::logic {

class buff_doll_info {
 public:
  buff_doll_info(int32_t in_type, int32_t in_remain_sec,
                 std::optional<vesk::logic::ability::ability_stat_data> in_ability)
      : type_(in_type), remain_sec_(in_remain_sec), ability_(std::move(in_ability)) {}

  int32_t type() const { return type_; }
  int32_t remain_sec() const { return remain_sec_; }
  const vesk::logic::ability::ability_stat_data* ability() const { return ability_ ? &*ability_ : nullptr; }
  vesk::logic::ability::ability_stat_data* ability() { return ability_ ? &*ability_ : nullptr; }
  int32_t ability_index() const { return ability_ ? ability_->index() : -1; }

  // False for none; else replaces the ability.
  bool change_ability(const std::optional<vesk::logic::ability::ability_stat_data>& in_ability);
  // False below 1; else adds.
  bool add_remain_time(int32_t in_sec);
  // False below 1; else subtracts (the time may go to 0 or below) and answers whether at
  // least 1 s is left.
  bool sub_remain_time(int32_t in_sec);

 private:
  int32_t type_;
  int32_t remain_sec_;
  std::optional<vesk::logic::ability::ability_stat_data> ability_;
};

}  // namespace vesk::contents::buff_doll::logic
