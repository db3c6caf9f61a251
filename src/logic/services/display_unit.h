#pragma once
// A unit made only to be shown (it never fights), as a screen outside the game layer
// holds it: the node the screen adds to its tree and the animation calls a demo needs.
// The unit kinds' services make them; the screen owns the handle and disposes the node.
#include <memory>

namespace vesk::platform {
class display_object;
}

namespace vesk::logic::services {

class display_unit {
 public:
  virtual ~display_unit() = default;
  virtual std::shared_ptr<platform::display_object> node() const = 0;
  // The model's animation rate; false before the model has loaded.
  virtual bool set_fps(double in_fps) = 0;
  // Plays the attack animation once; false without a model.
  virtual bool ani_attack_start() = 0;
};

}  // namespace vesk::logic::services
