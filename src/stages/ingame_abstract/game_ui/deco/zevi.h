#pragma once
// Zevi, the guide figure: stands in the lobby's middle decoration and is lent to the
// world and story tutorials, which show, brighten and point at it.
#include <memory>
#include <optional>

#include "logic/util/rect.h"
#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"

namespace vesk::ui::effect {
class effect_bright;
}

namespace vesk::stages::ingame_abstract::game_ui::deco {

class zevi : public figure_abstract {
 public:
  static std::shared_ptr<zevi> create();
  ~zevi() override;

  // The brightness effect (made on first use) played with these arguments.
  bool ani_bright(double in_duration, double in_value, bool in_is_force, bool in_is_restore);
  // x, x + w, y, y + h of the decoration at the figure's place; none without one.
  std::optional<logic::util::rect> get_rect() const;
  void dispose() override;

 protected:
  zevi();

 private:
  std::unique_ptr<ui::effect::effect_bright> effect_bright_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::deco
