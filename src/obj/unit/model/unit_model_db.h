#pragma once
// The skeletal model: one armature loaded by its holder and a body that plays its
// animations. The armature's clip sits at the model's bottom, placed so the body box's
// bottom centre is the unit's position.
#include <memory>
#include <string>

#include "obj/unit/model/unit_model_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::ui::util::skeleton {
class armature_set;
}

namespace vesk::obj::unit::model {

class body_unit;

class unit_model_db : public unit_model_abstract {
 public:
  static std::shared_ptr<unit_model_db> create(double in_origin_scale, bool in_need_push_db_loader = true);
  ~unit_model_db() override;

  // Refuses a second call.
  bool init_armature_set(const std::string& in_path, const std::string& in_armature_name, double in_offset_x,
                         double in_offset_y, double in_offset_w, double in_offset_h) override;
  // Pets, monsters, field objects, big bosses and their parts get a body; others none.
  bool init_body(unit* in_unit, const std::string& in_bone_name = "", const std::string& in_texture_name = "") override;
  // The body for a unit type, without the unit (the unit's init_body and tests).
  bool init_body_for_type(int in_unit_type, const std::string& in_bone_name = "",
                          const std::string& in_texture_name = "");

  bool ani_idle() override;
  bool ani_dead() override;
  bool ani_walk() override;
  bool ani_run() override;
  bool ani_ready() override;
  bool ani_attack_start() override;
  bool ani_attack_point() override;
  bool ani_skill() override;
  bool ani_skill_point() override;
  bool start_ani(const std::string& in_name) override;
  bool ani_hurt() override;
  bool ani_equip() override;
  bool set_fps(double in_fps) override;
  bool stop() override;
  bool reset_texture() override;
  bool reset_equip(int in_except_type, int in_equipment_set_index) override;
  bool set_equip(const dress_data* in_dress_data) override;
  bool refresh_equipment(int in_inventory_index) override;
  bool refresh_equipment_using_info(const ::vesk::logic::services::equipment_service::owned_item& in_item) override;
  bool show() override;
  bool hide() override;
  bool clear(bool in_is_remove_from_cache) override;

  bool is_hurt_ani_ing() const override;
  bool is_skill_ani_ing() const override;
  bool is_attack_ani_ing() const override;
  bool is_attack_start_ani_ing() const override;

  const std::shared_ptr<::vesk::ui::util::skeleton::armature_set>& armature_set() const { return armature_set_; }
  body_unit* body() const { return body_.get(); }
  std::string current_ani_name() const override;

 protected:
  unit_model_db(double in_origin_scale, bool in_need_push_db_loader);
  // Derived models (the heroine's) build their own body kind.
  virtual std::unique_ptr<body_unit> make_body(int in_unit_type);
  void on_loaded(const platform::common_event& in_event);

  std::shared_ptr<::vesk::ui::util::skeleton::armature_set> armature_set_;
  std::unique_ptr<body_unit> body_;
  bool need_push_db_loader_ = true;

 private:
  platform::listener_handle loaded_listener_;
  bool cleared_ = false;
};

}  // namespace vesk::obj::unit::model
