/*
 * Adds a brightness effect and a corner-based box to the base figure, and takes the effect down
 * before the figure it was made for.
 */
#include "stages/ingame_abstract/game_ui/deco/zevi.h"

#include "ui/effect/effect_bright.h"

namespace vesk::stages::ingame_abstract::game_ui::deco {

std::shared_ptr<zevi> zevi::create() {
  auto f = platform::make_node<zevi>();
  f->init_deco();
  return f;
}

zevi::zevi() : figure_abstract("skeleton/worldmap/zevi", "zevi", 0, 0) {}

zevi::~zevi() = default;

bool zevi::ani_bright(double in_duration, double in_value, bool in_is_force, bool in_is_restore) {
  // Needs a figure owned by a shared_ptr, as create() returns it; later calls reuse the same
  // effect.
  if (!effect_bright_) effect_bright_ = std::make_unique<ui::effect::effect_bright>(shared_from_this());
  return effect_bright_->play(in_duration, in_value, in_is_force, in_is_restore);
}

std::optional<logic::util::rect> zevi::get_rect() const {
  if (!deco_) return std::nullopt;
  // A 200 by 300 decoration at x 100, y 50 gives 100, 300, 50, 350.
  return logic::util::rect(x(), x() + deco_width(), y(), y() + deco_height());
}

void zevi::dispose() {
  if (is_disposed()) return;
  if (effect_bright_) effect_bright_->dispose();
  effect_bright_.reset();
  figure_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::deco
