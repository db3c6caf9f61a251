#pragma once
// The base of the two-handed big bosses (Tarak, Gullam, the dragon): a body in the
// middle of the field with a left and a right hand, the hands being what the player's
// units hit. The body enters with "appear", readies its hands with "hand ready" and
// then moves; its skill hides the hands and, 4 s later, "appear" brings them back; its
// periodic unique ability animates the hand on the side of the field where the player's
// units stand and casts one of two skills on every unit of that half. Kinds give their
// layout and ability table, their models and brain, and what follows "appear".
#include <memory>

#include "obj/monster_big/ui/handed/handed_kind.h"
#include "obj/monster_big/ui/monster_big.h"
#include "obj/monster_big/ui/part/handed/handed_hand.h"

namespace vesk::obj::monster_big::ui::handed {

class monster_big_handed : public monster_big {
 public:
  static constexpr const char* EVENT_APPEAR_ANI_END = "appear_ani_end";
  static constexpr const char* EVENT_HAND_READY_ANI_END = "hand_ready_ani_end";
  static constexpr const char* ANI_NAME_APPEAR = "appear";
  static constexpr const char* ANI_NAME_TALK = "normal_talk";
  static constexpr const char* ANI_NAME_HAND_READY = "hand ready";
  // The seconds of the skill state before "appear" brings the hands back.
  static constexpr double SKILL_STATE_DURATION = 4;

  monster_big_handed(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv, bool in_is_for_ui,
                     const handed_kind& in_kind);
  ~monster_big_handed() override;

  bool add_child_reserved_units() override;
  bool set_skill_state(bool in_is_force = false) override;
  bool check_use_character_unique_ability() override;
  void dispose() override;

  // Brain state 13.
  bool set_appear();
  bool ani_appear();
  // "hand ready" on the body and on every hand; false without the part utility or hands.
  bool ani_hand_ready();
  // "normal_talk" on the body.
  bool ani_sleep();

  const std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand>& hand_left() const {
    return hand_left_;
  }
  const std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand>& hand_right() const {
    return hand_right_;
  }
  const handed_kind& kind() const { return kind_; }

 protected:
  bool init() override;
  bool add_model_event() override;
  bool remove_model_event() override;
  bool ani_after_show() override;
  void onAttackAniEnd(const platform::common_event& in_event) override;
  // The skill's own end asks for nothing: the skill state leaves by itself.
  void onSkillAniEnd(const platform::common_event&) override {}
  void onUniqueAbility(const platform::common_event& in_event) override;
  void add_ability_side_right(std::vector<int>& in_ids) override;
  void add_ability_side_left(std::vector<int>& in_ids) override;

  // The kind's hand, mirrored for the left one.
  virtual std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> make_hand(int in_part_index,
                                                                                             int in_id,
                                                                                             bool in_is_inverse) = 0;
  template <class H>
  std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> make_hand_of(int in_part_index, int in_id,
                                                                                        bool in_is_inverse) {
    return std::make_shared<H>(in_part_index, in_id, team_, in_is_inverse, false,
                               std::static_pointer_cast<monster_big>(shared_unit()));
  }
  // What the end of "appear" leads to: hand ready, with the hands back home.
  virtual void on_appear_end();
  void onAppearAniEnd(const platform::common_event& in_event);
  void onHandReadyAniEnd(const platform::common_event& in_event);
  // One cast of the ability's skill on the targets of its half, found now; nothing
  // without the skill's record.
  virtual bool make_unique_ability(int in_skill_index, int in_target_type, int in_layer_type);

 private:
  void add_hand(const std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand>& in_hand, double in_x,
                double in_y);

  handed_kind kind_;
  std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> hand_left_;
  std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> hand_right_;
  platform::listener_handle appear_end_listener_;
  platform::listener_handle hand_ready_end_listener_;
};

}  // namespace vesk::obj::monster_big::ui::handed
