#pragma once
// The knife bear's skeletal model: every attack strikes twice ("attack", then "point"
// and "point2"), and in angry mode its idle is "normal_angry". The angry flag lives
// here until the model is cleared. Owned by its unit.
#include "obj/unit/model/unit_model_db.h"

namespace vesk::obj::monster::ui::model {

class unit_model_knife_bear : public ::vesk::obj::unit::model::unit_model_db {
 public:
  static constexpr const char* ANI_NAME_ANGRY = "normal_angry";
  static constexpr const char* ANI_NAME_POINT2 = "point2";

  bool ani_idle() override;
  bool is_attack_ani_ing() const override;
  bool clear(bool in_is_remove_from_cache) override;

  bool is_angry_mode() const { return is_angry_mode_; }
  void set_is_angry_mode(bool in_v) { is_angry_mode_ = in_v; }

 protected:
  explicit unit_model_knife_bear(double in_origin_scale) : unit_model_db(in_origin_scale, true) {}
  bool ani_complete(const std::string& in_name) override;

 private:
  bool is_angry_mode_ = false;
};

}  // namespace vesk::obj::monster::ui::model
