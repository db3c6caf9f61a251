#pragma once
// Gain texts of one stage (heals, life steal), pooled; governed by the player's
// damage-number option like the damage numbers.
#include <cstdint>
#include <memory>

#include "obj/effect/ui/effect_part_group_abstract.h"

namespace vesk::platform {
class display_object_container;
}

namespace vesk::obj::effect::ui::buff_effect {

class buff_effect_group : public effect_part_group_abstract {
 public:
  bool make(const std::shared_ptr<platform::display_object_container>& in_parent, double in_pos_x, double in_pos_y,
            double in_value, uint32_t in_color, uint32_t in_size);
};

}  // namespace vesk::obj::effect::ui::buff_effect
