#pragma once
// Smoke rising from below the bottom edge of the screen, over its whole width.
#include <memory>

#include "stages/ingame_abstract/bg_particle/bg_particle_item.h"

namespace vesk::stages::ingame_abstract::bg_particle::type {

class smoke : public bg_particle_item {
 public:
  static std::shared_ptr<smoke> create() { return platform::make_node<smoke>(); }
  bool set_pos() override;

 protected:
  smoke() : bg_particle_item(3, 21) {}
};

}  // namespace vesk::stages::ingame_abstract::bg_particle::type
