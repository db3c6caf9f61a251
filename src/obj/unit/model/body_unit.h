#pragma once
// The skeletal body of a unit: maps the model's animation operations to the animation
// names of the unit's armature. The dressing hooks answer false here; the heroine's
// body type fills them. Owned by the skeletal model.
#include <string>

#include "logic/services/equipment_service.h"
#include "ui/gpu/body_abstract.h"

namespace vesk::obj::unit::model {

struct dress_data;

class body_unit : public ::vesk::ui::gpu::body_abstract {
 public:
  using body_abstract::body_abstract;

  bool ani_idle();
  bool ani_walk();
  bool ani_run();
  bool ani_ready();
  // Forced: restarts even while it plays.
  bool ani_attack_start();
  bool ani_attack_point();
  bool ani_skill();
  bool ani_skill_point();
  // Refused while "damaged" plays.
  bool ani_hurt();
  bool ani_dead();
  virtual bool ani_equip() { return false; }
  virtual bool ani_equip_point() { return false; }
  virtual bool set_equip(const dress_data* in_dress_data) { return (void)in_dress_data, false; }
  virtual bool reset_equip(int in_except_type, int in_equipment_set_index) {
    return (void)in_except_type, (void)in_equipment_set_index, false;
  }
  virtual bool reset_texture() { return false; }
  virtual bool refresh_equipment(int in_inventory_index) { return (void)in_inventory_index, false; }
  virtual bool refresh_equipment_using_info(const ::vesk::logic::services::equipment_service::owned_item& in_item) {
    return (void)in_item, false;
  }
};

}  // namespace vesk::obj::unit::model
