#pragma once
// The base of every projectile: a display container serving one shot record at a
// time, of a bullet type fixed when it is made. It sends "hurt" when its shot reaches
// the target and "complete" when it has finished; the bullet list pools it then.
// Flying kinds use the shared flight: aim at the target's centre, wait the record's
// delay (battle time), then move by their move kind until arrival.
#include <cstdint>
#include <memory>

#include "obj/bullet/logic/data/bullet_obj_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::bullet::logic::data {
class bullet_data;
}

namespace vesk::obj::bullet::ui::bullet_move {
class bullet_move_abstract;
}

namespace vesk::obj::bullet::ui::item {

class bullet_abstract : public platform::display_object_container {
 public:
  ~bullet_abstract() override;

  // Replaces the record (false for none); kinds re-aim for the new shot.
  virtual bool set_data(logic::data::bullet_obj_ptr in_data);
  // Called once by the factory after the first record is set.
  virtual bool init();
  virtual bool update(double in_elapsed);
  virtual bool reset();
  virtual void show();
  virtual void hide();
  void dispose() override;

  const logic::data::bullet_obj_ptr& data() const { return data_; }
  int32_t bullet_type() const { return bullet_type_; }

  // Angle in radians that turns a picture drawn pointing down the screen toward the
  // destination (0 straight down, pi straight up, -pi/2 straight right).
  static double calc_rotation(double in_start_x, double in_start_y, double in_dest_x, double in_dest_y);
  // The speed of a row's flight: the move kind's base speed plus the row's offset.
  static double speed_of(const logic::data::bullet_data& in_row);

 protected:
  explicit bullet_abstract(logic::data::bullet_obj_ptr in_data);

  void dispatch_complete();
  void dispatch_hurt();

  // --- the shared flight of the image and frame-animation kinds ---
  // Makes the move kind of the row.
  void init_move(const logic::data::bullet_data& in_row);
  // Places the projectile at the shooter's muzzle, aims at the target's centre, turns
  // the given picture (or this container) and restarts the flight; false without units.
  bool aim(platform::display_object* in_rotated);
  // Waits, then flies; true in the call that arrives.
  bool advance_flight(double in_elapsed);
  // Called when the wait ends, before the first move.
  virtual void on_start_flight() {}
  void reset_flight();

  logic::data::bullet_obj_ptr data_;
  int32_t bullet_type_ = -1;
  std::shared_ptr<logic::data::bullet_data> row_;
  std::unique_ptr<bullet_move::bullet_move_abstract> move_;
  double speed_ = 0;
  double dest_x_ = 0, dest_y_ = 0;
  double wait_ = 0;
  bool is_started_ = false;
};

}  // namespace vesk::obj::bullet::ui::item
