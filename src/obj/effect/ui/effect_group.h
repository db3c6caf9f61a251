#pragma once
// The one door through which a stage's effects reach the screen: make shows an effect
// of the catalogue by its id (routed by its asset's display kind to the sprite,
// skeletal or particle group), make_damage_string a damage number or miss,
// make_buff_string a gain text. Each part group pools its own effects. A stage makes it
// with its contents and disposes it after its scenes; the controller turns the hub's
// "make_effect", "make_effect_string" and "event_make_buff_string" into these calls.
#include <cstdint>
#include <memory>

namespace vesk::platform {
class display_object_container;
}

namespace vesk::obj::effect::ui {

namespace damage_effect {
class damage_effect_group;
}
namespace buff_effect {
class buff_effect_group;
}
namespace sprite_effect {
class sprite_effect_group;
}
namespace skeleton_effect {
class skeleton_effect_group;
}
namespace particle_effect {
class particle_effect_group;
}

class effect_group {
 public:
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  effect_group();
  ~effect_group();
  effect_group(const effect_group&) = delete;
  effect_group& operator=(const effect_group&) = delete;

  // False without a parent, for an id or base type without a record, or a display kind
  // other than particle (0), skeletal (1) and sprite (2).
  bool make(int32_t in_type, const container_ptr& in_parent, double in_pos_x, double in_pos_y, double in_scale_offset,
            int32_t in_dir, double in_delay, double in_parent_width);
  bool make_damage_string(const container_ptr& in_parent, double in_pos_x, double in_pos_y, double in_damage,
                          int32_t in_damage_type, int32_t in_dps_buff_type, int32_t in_team);
  bool make_buff_string(const container_ptr& in_parent, double in_pos_x, double in_pos_y, double in_value,
                        uint32_t in_color, uint32_t in_size);
  void dispose();

  sprite_effect::sprite_effect_group* sprite() const { return sprite_.get(); }
  skeleton_effect::skeleton_effect_group* skeleton() const { return skeleton_.get(); }
  particle_effect::particle_effect_group* particle() const { return particle_.get(); }

 private:
  std::unique_ptr<damage_effect::damage_effect_group> damage_;
  std::unique_ptr<buff_effect::buff_effect_group> buff_;
  std::unique_ptr<sprite_effect::sprite_effect_group> sprite_;
  std::unique_ptr<skeleton_effect::skeleton_effect_group> skeleton_;
  std::unique_ptr<particle_effect::particle_effect_group> particle_;
};

}  // namespace vesk::obj::effect::ui
