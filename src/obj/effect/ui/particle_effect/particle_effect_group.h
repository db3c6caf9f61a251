#pragma once
// The particle effects of one stage, pooled by base type.
#include <memory>

#include "obj/effect/ui/effect_part_group_abstract.h"

namespace vesk::obj::effect::logic::info::particle {
class effect_base_info_particle;
class effect_info_particle;
}  // namespace vesk::obj::effect::logic::info::particle

namespace vesk::obj::effect::ui::particle_effect {

class particle_effect_group : public effect_part_group_abstract {
 public:
  // False without parent or infos, or while the game-effects option is off.
  bool make(const std::shared_ptr<platform::display_object_container>& in_parent,
            const logic::info::particle::effect_base_info_particle* in_base_info,
            const logic::info::particle::effect_info_particle* in_info, double in_x, double in_y, double in_delay,
            double in_scale_offset);
};

}  // namespace vesk::obj::effect::ui::particle_effect
