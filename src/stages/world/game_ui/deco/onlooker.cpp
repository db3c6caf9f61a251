/*
 * Names the crowd's skeleton and runs init_deco() once make_node has returned the finished object.
 */
#include "stages/world/game_ui/deco/onlooker.h"

namespace vesk::stages::world::game_ui::deco {

std::shared_ptr<onlooker> onlooker::create() {
  auto f = platform::make_node<onlooker>();
  f->init_deco();
  return f;
}

onlooker::onlooker() : figure_abstract("skeleton/trial/trial_onlooker", "trial_onlooker", 0, 0) {}

}  // namespace vesk::stages::world::game_ui::deco
