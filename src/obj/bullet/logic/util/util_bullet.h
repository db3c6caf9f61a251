#pragma once
// The damage type of a shot's hit: a skill shot is a skill hit; otherwise the
// shooter's kind and table index decide through the damage-type maps (0 without a pair).
#include <cstdint>

namespace vesk::obj::bullet::logic::data {
class bullet_obj_data;
}

namespace vesk::obj::bullet::logic::util {

class util_bullet {
 public:
  int32_t get_damage_type(const data::bullet_obj_data* in_data) const;
};

}  // namespace vesk::obj::bullet::logic::util
