#pragma once
// The crowd of the trial room and of the trial dungeon's background. Its holders centre
// it by a fixed width of 1330, whatever it holds (also before its skeleton is in).
#include <memory>

#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"

namespace vesk::stages::world::game_ui::deco {

class onlooker : public ingame_abstract::game_ui::deco::figure_abstract {
 public:
  static constexpr double WIDTH = 1330;
  static std::shared_ptr<onlooker> create();
  double width() const { return WIDTH; }

 protected:
  onlooker();
};

}  // namespace vesk::stages::world::game_ui::deco
