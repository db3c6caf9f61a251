#pragma once
// Rain (and snow) over the whole width of the screen, from its top edge.
#include <memory>

#include "stages/ingame_abstract/bg_particle/bg_particle_item.h"

namespace vesk::stages::ingame_abstract::bg_particle::type {

class rain : public bg_particle_item {
 public:
  static std::shared_ptr<rain> create() { return platform::make_node<rain>(); }
  bool set_pos() override;

 protected:
  rain() : bg_particle_item(1, 20) {}
};

}  // namespace vesk::stages::ingame_abstract::bg_particle::type
