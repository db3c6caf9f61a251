#pragma once
// The normal sky decoration: the planet near the top right, from the "ingame" atlas.
// It reports loaded 1 ms after it enters the tree.
#include <memory>

#include "stages/ingame_abstract/bg_deco/bg_deco_abstract.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::ingame_abstract::bg_deco {

class bg_deco_normal : public ingame_abstract::bg_deco::bg_deco_abstract {
 public:
  static constexpr double FROM_RIGHT = 218;
  static constexpr float POS_Y = 72;

  static std::shared_ptr<bg_deco_normal> create() { return platform::make_node<bg_deco_normal>(); }
  ~bg_deco_normal() override;
  bool reset() override { return true; }
  void dispose() override;

 protected:
  bg_deco_normal();
  void init() override;

 private:
  std::unique_ptr<logic::util::timeout_obj> report_timer_;
};

}  // namespace vesk::stages::ingame_abstract::bg_deco
