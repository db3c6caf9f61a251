#pragma once
// The base of a unit's model: the body-box offsets, facing, logical scale and its
// tweens, the animation hooks every model kind fills, the completion table that turns
// finished animations into the unit's attack, skill, hurt and death events, and the
// loaded notice sent 1 ms after the art is ready. Owned by its unit (second child);
// events go out on the model itself.
#include <memory>
#include <string>

#include "logic/services/equipment_service.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::model {

struct dress_data;

class unit_model_abstract : public platform::display_object_container {
 public:
  static constexpr double SCALE_ANI_DURATION = 0.3;

  ~unit_model_abstract() override;

  virtual bool init_armature_set(const std::string& in_path, const std::string& in_armature_name, double in_offset_x,
                                 double in_offset_y, double in_offset_w, double in_offset_h);
  virtual bool init_body(unit* in_unit, const std::string& in_bone_name = "", const std::string& in_texture_name = "");
  virtual bool ani_idle() { return false; }
  virtual bool ani_dead() { return false; }
  virtual bool ani_walk() { return false; }
  virtual bool ani_run() { return false; }
  virtual bool ani_ready() { return false; }
  virtual bool ani_attack_start() { return false; }
  virtual bool ani_attack_point() { return false; }
  virtual bool ani_skill() { return false; }
  virtual bool ani_skill_point() { return false; }
  virtual bool start_ani(const std::string& in_name) { return (void)in_name, false; }
  virtual bool ani_hurt() { return false; }
  virtual bool ani_equip() { return false; }
  virtual bool ani_defence_ready() { return false; }
  virtual bool set_fps(double in_fps) { return (void)in_fps, false; }
  virtual bool stop() { return false; }
  virtual bool reset_texture() { return false; }
  virtual bool reset_equip(int in_except_type, int in_equipment_set_index) {
    return (void)in_except_type, (void)in_equipment_set_index, false;
  }
  // A dress record (the dress table row); false for none.
  virtual bool set_equip(const dress_data* in_dress_data) { return (void)in_dress_data, false; }
  virtual bool refresh_equipment(int in_inventory_index) { return (void)in_inventory_index, false; }
  // An owned item shown on its body part without wearing it (a preview).
  virtual bool refresh_equipment_using_info(const ::vesk::logic::services::equipment_service::owned_item& in_item) {
    return (void)in_item, false;
  }
  virtual bool show();
  virtual bool hide();
  virtual bool set_loop_skill_point(bool in_is_loop) { return (void)in_is_loop, false; }
  virtual bool clear(bool in_is_remove_from_cache);

  virtual bool is_hurt_ani_ing() const { return false; }
  virtual bool is_skill_ani_ing() const { return false; }
  virtual bool is_attack_ani_ing() const { return false; }
  virtual bool is_attack_start_ani_ing() const { return false; }

  // 1 when the art already faces the wanted way, else -1 (mirrored).
  static int get_dir_value(int in_default_dir, int in_dir) { return in_default_dir == in_dir ? 1 : -1; }
  // Cancels the tweens, puts the model at the unit's position and clears the move flag.
  bool reset();
  bool set_dir(int in_default_dir, int in_dir);
  bool reset_scale(int in_default_dir, int in_dir);
  // False when the target is the present scale; else cancels any move first.
  bool scale_ani(double in_value, int in_default_dir, int in_target_dir);
  bool scale_y_ani(double in_value, double in_duration);
  bool kill_tween();
  // Sends "loaded_model" 1 ms later (also when the art came from a cache at once).
  bool load_model_complete();
  bool dispatch_model_event(const std::string& in_name, bool in_payload = true, bool in_has_payload = false);

  double offset_x() const { return offset_x_ * origin_scale_; }
  double origin_x() const { return -(offset_w_ * 0.5 * origin_scale_); }
  double origin_y() const { return -(offset_h_ * origin_scale_); }
  double origin_scale() const { return origin_scale_; }
  double scale() const { return scale_value_; }
  // Both display scales to value x origin scale; the logical scale and facing stay.
  void set_scale(double in_value);
  bool is_moving() const { return is_moving_; }
  void set_moving(bool in_v) { is_moving_ = in_v; }
  void dispose() override;

 protected:
  explicit unit_model_abstract(double in_origin_scale);

  // The completion table: what a finished animation leads to.
  virtual bool ani_complete(const std::string& in_name);
  virtual std::string current_ani_name() const { return ""; }
  // Places an art node so that the body box's bottom centre is the model's origin.
  void place_art(platform::display_object& in_art) const;
  bool set_offsets(double in_x, double in_y, double in_w, double in_h);
  double game_speed_divide(double in_value) const;

  double offset_x_ = 0;
  double offset_y_ = 0;
  double offset_w_ = 0;
  double offset_h_ = 0;
  double origin_scale_ = 1;
  double scale_value_ = 1;
  logic::util::timeout_obj timeout_obj_;
  bool is_moving_ = false;
};

}  // namespace vesk::obj::unit::model
