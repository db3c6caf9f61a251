#pragma once
// Five ice effects walk across the target, 50 px apart and 0.1 s (divided by the game
// speed) apart, inside the projectile; the hit follows one step after the fifth.
#include "obj/bullet/ui/item/sub_item/bullet_etc.h"

namespace vesk::obj::bullet::ui::item::sub_item {

class bullet_ice : public bullet_etc {
 public:
  static constexpr double STEP = 50;
  static constexpr int COUNT = 5;
  static constexpr double INTERVAL = 0.1;

 protected:
  using bullet_etc::bullet_etc;
  bool do_process() override;

 private:
  void step();

  double x_ = 0, y_ = 0, end_x_ = 0, step_ = STEP;
};

}  // namespace vesk::obj::bullet::ui::item::sub_item
