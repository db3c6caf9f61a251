#pragma once
// The grant switch: hands one reward to the owner of its good and answers whether the
// owner took it.
#include <any>
#include <cstdint>

namespace vesk::obj::reward::logic::util {

class util_take {
 public:
  bool take(int32_t in_type, int32_t in_index, double in_value, const std::any& in_additional_data, bool in_is_force,
            bool in_is_save) const;
  // One item; the prepared info is used when it is of the right kind, else one is rolled.
  bool take_equipment(int32_t in_index, const std::any& in_additional_data, bool in_is_force, bool in_is_save) const;
  bool take_ring_pet(int32_t in_index, const std::any& in_additional_data, bool in_is_force, bool in_is_save) const;
};

}  // namespace vesk::obj::reward::logic::util
