#pragma once
// A lobbed flight: the straight path lifted by an arc whose top stands a fifth of the
// distance above the chord's middle; it takes as long as the straight path would.
#include "obj/bullet/ui/bullet_move/bullet_move_abstract.h"

namespace vesk::obj::bullet::ui::bullet_move {

class bullet_move_curve : public bullet_move_abstract {
 public:
  static constexpr double ARC_RATIO = 0.2;

  bool set_info(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y, double in_speed) override;
  bool move(platform::display_object* in_obj, double in_elapsed) override;

 private:
  double arc_height_ = 0;
};

}  // namespace vesk::obj::bullet::ui::bullet_move
