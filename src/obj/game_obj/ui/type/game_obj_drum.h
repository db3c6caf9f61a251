#pragma once
// The drum: never walks nor looks for targets, is never mirrored, and explodes on the
// other side's units when it dies (by its life timer or by a hit).
#include "obj/game_obj/ui/game_obj.h"

namespace vesk::obj::game_obj::ui::type {

class game_obj_drum : public game_obj {
 public:
  static constexpr int EFFECT_TYPE_DRUM_BOMB = 20;

  using game_obj::game_obj;

  bool set_move() override;
  bool do_before_dead() override;

 protected:
  bool reset_model_scale() override;
  bool set_model_dir(int in_default_dir, int in_dir) override;
};

}  // namespace vesk::obj::game_obj::ui::type
