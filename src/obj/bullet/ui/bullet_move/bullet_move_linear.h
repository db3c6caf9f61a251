/*
 * Overrides both steps of the base move, so a holder of the base pointer restarts and advances it
 * just like the curved flight.
 */
#pragma once
// A straight flight at constant speed.
#include "obj/bullet/ui/bullet_move/bullet_move_abstract.h"

namespace vesk::obj::bullet::ui::bullet_move {

class bullet_move_linear : public bullet_move_abstract {
 public:
  bool set_info(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y, double in_speed) override;
  bool move(platform::display_object* in_obj, double in_elapsed) override;
};

}  // namespace vesk::obj::bullet::ui::bullet_move
