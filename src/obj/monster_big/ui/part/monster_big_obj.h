#pragma once
// A part of a big boss (a hand or the head): a unit of type 5 with its own model, hit
// box and home position but no life of its own. Its hp, death, skill and skill
// readiness are its owner's, and damage it takes is charged to its owner. The owner
// makes, shows, resets and disposes its parts; nobody updates them.
#include <memory>

#include "obj/unit/unit_kind.h"

namespace vesk::obj::monster_big::ui {
class monster_big;
}

namespace vesk::obj::monster_big::ui::part {

class monster_big_obj : public ::vesk::obj::unit::unit_kind {
 public:
  monster_big_obj(int in_id, int in_index, int in_team, bool in_is_for_ui,
                  const std::shared_ptr<::vesk::obj::monster_big::ui::monster_big>& in_owner);

  bool set_flat() override { return false; }
  bool refresh_hp_gauge() override;
  bool ani_skill() override;
  bool use_skill() override;
  bool set_skill_state(bool in_is_force = false) override;
  void dispose() override;
  bool is_skill_cooltime_ok() const override;
  bool is_dead() const override;
  double hp() const override;
  int skill_index() const override;
  bool sub_hp(double in_value) override;
  bool is_skill_auto() const override { return true; }
  bool is_boss() const override;
  int unit_type() const override { return 5; }
  bool is_enable_attack_sky() const override;
  double show_alpha() const override { return 0.7; }

  // Stores the home position and moves the part there.
  bool set_origin_pos(double in_x, double in_y);
  // Back to the home position.
  bool reset_pos();
  // Null once the owner is gone.
  std::shared_ptr<::vesk::obj::monster_big::ui::monster_big> owner() const { return owner_.lock(); }
  // The same owner as a unit (the enemy side's answer for a part).
  std::shared_ptr<::vesk::obj::unit::unit> owner_unit() const;
  double origin_pos_x() const { return origin_pos_x_; }
  double origin_pos_y() const { return origin_pos_y_; }

 protected:
  bool init() override;
  void init_brain(const std::string& in_name, int in_name_sub_type) override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;
  bool ani_after_show() override { return false; }

 private:
  std::weak_ptr<::vesk::obj::monster_big::ui::monster_big> owner_;
  double origin_pos_x_ = 0;
  double origin_pos_y_ = 0;
};

}  // namespace vesk::obj::monster_big::ui::part
