/*
 * Makes a figure that stands on its origin and measures its box from there: half the width to each
 * side, the full height upwards.
 */
#include "stages/ingame_abstract/game_ui/deco/zuzur.h"

namespace vesk::stages::ingame_abstract::game_ui::deco {

std::shared_ptr<zuzur> zuzur::create() {
  auto f = platform::make_node<zuzur>();
  f->init_deco();
  return f;
}

zuzur::zuzur() : figure_abstract("skeleton/character/character_zuzur", "character_zuzur", -938, -348, true) {}

std::optional<logic::util::rect> zuzur::get_rect() const {
  if (!deco_) return std::nullopt;
  const double w = deco_width();
  // A 200 by 400 decoration at x 500, y 700 gives 400, 600, 300, 700.
  return logic::util::rect(x() - w / 2, x() + w / 2, y() - deco_height(), y());
}

}  // namespace vesk::stages::ingame_abstract::game_ui::deco
