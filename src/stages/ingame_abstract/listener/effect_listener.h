#pragma once
// Draws what the battle asks to be drawn on a battle stage: effects, damage and buff
// numbers, level-up sparks, the skill backdrop, skill objects and the screen shake.
// Made by the stage's controller when it attaches its listeners and dropped when it
// detaches them; it holds the stage only by pointer (the stage owns the controller).
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
}

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::ingame_abstract::listener {

class effect_listener {
 public:
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  explicit effect_listener(stage_ingame_abstract& in_stage);
  effect_listener(const effect_listener&) = delete;
  effect_listener& operator=(const effect_listener&) = delete;

  // The container of a layer type, for effects and skill objects: 0 the stage's effect
  // scene, any other value the character layer's effect sublayer (among the units).
  container_ptr effect_layer(int in_layer_type) const;

 private:
  void make_effect(int in_type, const container_ptr& in_obj, int in_layer_type, double in_x, double in_y,
                   double in_scale, int in_dir, double in_delay, double in_parent_width);
  void make_level_up_effect(int in_unit_type, int in_unit_index);

  stage_ingame_abstract* stage_;
  std::vector<platform::listener_handle> handles_;
};

}  // namespace vesk::stages::ingame_abstract::listener
