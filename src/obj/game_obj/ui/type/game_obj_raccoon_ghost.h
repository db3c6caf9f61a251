#pragma once
// The raccoon ghost: wears the raccoon pet's (45) sprite model tinted blue and takes
// its placement.
#include "obj/game_obj/ui/game_obj.h"

namespace vesk::obj::game_obj::ui::type {

class game_obj_raccoon_ghost : public game_obj {
 public:
  static constexpr int PET_RACCOON = 45;
  static constexpr int SPRITE_FPS = 24;

  using game_obj::game_obj;

 protected:
  bool init() override;
  void init_model(double in_origin_scale) override;
  bool init_armature_set(const ::vesk::obj::unit::stat::unit_base_stat& in_base_stat) override;
};

}  // namespace vesk::obj::game_obj::ui::type
