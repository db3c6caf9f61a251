#pragma once
// The fixed reward list of each coupon type, and its grant: every entry forced, one
// upload, the result popup titled COUPON_RESULT. Process-wide, without state.
#include <cstdint>

#include "obj/reward/logic/reward_manager.h"

namespace vesk::contents::event::logic::coupon {

class coupon_manager {
 public:
  static coupon_manager& getInstance();

  bool is_exist_type(int32_t in_type) const;
  // The list of a known type in the result popup's order (entries of one type and index
  // merged); empty for an unknown type.
  obj::reward::logic::reward_manager::reward_list make_list(int32_t in_type) const;
  // False for an unknown type or an empty list; type 19 first takes back one Lene dragon
  // ring when one is owned.
  bool take_reward(int32_t in_type);

 private:
  coupon_manager() = default;
};

}  // namespace vesk::contents::event::logic::coupon
