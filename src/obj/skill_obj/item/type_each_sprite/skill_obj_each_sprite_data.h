#pragma once
// One live sprite of a sprite-per-target skill object: the target (held weakly) and its
// clip, a child of the target. Disposing it stops the clip, takes it off the animation
// clock and out of the target's display.
#include <memory>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::platform {
class movie_clip;
}

namespace vesk::obj::skill_obj::item::type_each_sprite {

class skill_obj_each_sprite_data {
 public:
  skill_obj_each_sprite_data(const std::shared_ptr<unit::unit>& in_target, std::shared_ptr<platform::movie_clip> in_mc);
  ~skill_obj_each_sprite_data();
  std::shared_ptr<unit::unit> target() const { return target_.lock(); }
  const std::shared_ptr<platform::movie_clip>& mc() const { return mc_; }
  void dispose();

 private:
  std::weak_ptr<unit::unit> target_;
  std::shared_ptr<platform::movie_clip> mc_;
};

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
