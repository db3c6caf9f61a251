#pragma once
// Damage numbers and misses of one stage, pooled by base type: a hit's number pops up
// over the hurt unit at a random offset, a damage of 0 shows the miss picture. Nothing
// is shown while the player's damage-number option is off.
#include <cstdint>
#include <memory>

#include "obj/effect/ui/effect_part_group_abstract.h"

namespace vesk::platform {
class display_object_container;
}

namespace vesk::obj::effect::ui::damage_effect {

class damage_effect_group : public effect_part_group_abstract {
 public:
  bool make(const std::shared_ptr<platform::display_object_container>& in_parent, double in_pos_x, double in_pos_y,
            double in_damage, int32_t in_damage_type, int32_t in_dps_buff_type, int32_t in_team);

 private:
  bool make_miss(const std::shared_ptr<platform::display_object_container>& in_parent, double in_pos_x,
                 double in_pos_y);
};

}  // namespace vesk::obj::effect::ui::damage_effect
