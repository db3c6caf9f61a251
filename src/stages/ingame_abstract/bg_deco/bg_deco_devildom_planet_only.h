#pragma once
// The devildom sky with its planet alone (no objects along the top).
#include <memory>

#include "stages/ingame_abstract/bg_deco/bg_deco_devildom.h"

namespace vesk::stages::ingame_abstract::bg_deco {

class bg_deco_devildom_planet_only : public bg_deco_devildom {
 public:
  static std::shared_ptr<bg_deco_devildom_planet_only> create() {
    return platform::make_node<bg_deco_devildom_planet_only>();
  }

 protected:
  bg_deco_devildom_planet_only() = default;
  bool with_objects() const override { return false; }
};

}  // namespace vesk::stages::ingame_abstract::bg_deco
