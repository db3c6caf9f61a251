#pragma once
// The Bolteron giant (big boss 3): a giant body on the bottom edge of the field with one
// part, its head. It stands, strikes every player unit at once and casts its skill on
// its cooldown; it has no unique abilities.
#include <memory>

#include "obj/monster_big/ui/monster_big.h"

namespace vesk::obj::monster_big::ui::part::type::bolteron_giant_head {
class monster_big_obj_bolteron_giant_head;
}

namespace vesk::obj::monster_big::ui::type::bolteron_giant {

class monster_big_bolteron_giant : public monster_big {
 public:
  // The head's home in the part layer.
  static constexpr double HEAD_X = 670;
  static constexpr double HEAD_Y = 440;

  using monster_big::monster_big;

  bool add_child_reserved_units() override;
  bool set_skill_state(bool in_is_force = false) override;
  bool ani_skill() override;
  bool ani_attack_start() override;
  bool show(bool in_use_tween = false) override;
  bool add_pos_x(double in_dx) override;
  void dispose() override;

 protected:
  bool init() override;
  void init_brain(const std::string& in_name, int in_name_sub_type) override;
  void onAttackAniEnd(const platform::common_event& in_event) override;
  // The skill state ends by its own duration, not with the skill animation.
  void onSkillAniEnd(const platform::common_event&) override {}
  bool ani_after_show() override;

 private:
  std::shared_ptr<::vesk::obj::monster_big::ui::part::type::bolteron_giant_head::monster_big_obj_bolteron_giant_head>
      head_;
};

}  // namespace vesk::obj::monster_big::ui::type::bolteron_giant
