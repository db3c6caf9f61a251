#pragma once
// Weather fog drifting about the top edge of the screen, over its whole width.
#include <memory>

#include "stages/ingame_abstract/bg_particle/bg_particle_item.h"

namespace vesk::stages::ingame_abstract::bg_particle::type {

class fog : public bg_particle_item {
 public:
  static std::shared_ptr<fog> create() { return platform::make_node<fog>(); }
  bool set_pos() override;

 protected:
  fog() : bg_particle_item(4, 19) {}
};

}  // namespace vesk::stages::ingame_abstract::bg_particle::type
