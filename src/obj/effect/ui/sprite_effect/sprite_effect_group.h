#pragma once
// The frame-animation effects of one stage, pooled by base type.
#include <memory>

#include "obj/effect/ui/effect_part_group_abstract.h"

namespace vesk::obj::effect::logic::info::sprite {
class effect_base_info_sprite;
class effect_info_sprite;
}  // namespace vesk::obj::effect::logic::info::sprite

namespace vesk::obj::effect::ui::sprite_effect {

class sprite_effect_group : public effect_part_group_abstract {
 public:
  // False without parent or infos, or while the game-effects option is off.
  bool make(const std::shared_ptr<platform::display_object_container>& in_parent,
            const logic::info::sprite::effect_base_info_sprite* in_base_info,
            const logic::info::sprite::effect_info_sprite* in_info, double in_x, double in_y, double in_scale_offset,
            double in_delay, double in_parent_width);
};

}  // namespace vesk::obj::effect::ui::sprite_effect
