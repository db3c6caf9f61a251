#pragma once
// How a flying projectile moves from its start to its destination. set_info restarts
// the flight at a speed (pixels per second) and sets its duration; move advances the
// flown time and places the display object on the path. The base moves nothing.
namespace vesk::platform {
class display_object;
}

namespace vesk::obj::bullet::ui::bullet_move {

class bullet_move_abstract {
 public:
  virtual ~bullet_move_abstract() = default;

  virtual bool set_info(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y, double in_speed);
  virtual bool move(platform::display_object* in_obj, double in_elapsed);
  double vel_x() const { return vel_x_; }
  double vel_y() const { return vel_y_; }
  double time() const { return time_; }
  bool is_arrived() const { return flown_ >= time_; }

 protected:
  // Stores the path, the duration (straight distance over speed) and the velocity.
  bool restart(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y, double in_speed);
  // The flown time after adding the elapsed time, bounded by the duration.
  double advance(double in_elapsed);

  double start_x_ = 0, start_y_ = 0, dest_x_ = 0, dest_y_ = 0;
  double vel_x_ = 0, vel_y_ = 0;
  double time_ = 0;
  double flown_ = 0;
};

}  // namespace vesk::obj::bullet::ui::bullet_move
