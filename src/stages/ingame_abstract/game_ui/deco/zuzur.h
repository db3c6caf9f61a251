#pragma once
// Zuzur, the guide figure of the prologue talk stage. Its origin is at its feet: the
// decoration hangs up and to the left of it.
#include <memory>
#include <optional>

#include "logic/util/rect.h"
#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::deco {

class zuzur : public figure_abstract {
 public:
  static std::shared_ptr<zuzur> create();
  // x - w/2, x + w/2, y - h, y; none without a decoration.
  std::optional<logic::util::rect> get_rect() const;

 protected:
  zuzur();
};

}  // namespace vesk::stages::ingame_abstract::game_ui::deco
