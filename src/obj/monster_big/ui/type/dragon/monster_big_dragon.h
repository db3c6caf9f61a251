#pragma once
// The dragon (big boss 1): the two-handed pattern high on the field with its hands
// below it, throwing fireball lines (skill 91, one cast) or triple fireballs (skill 92,
// three casts) on the stage's effect layer. It can be put asleep: the end of "appear"
// then leads to the sleep state, with the hands hidden, instead of hand ready; the mark
// is never cleared.
#include "obj/monster_big/ui/handed/monster_big_handed.h"

namespace vesk::obj::monster_big::ui::type::dragon {

class monster_big_dragon : public ::vesk::obj::monster_big::ui::handed::monster_big_handed {
 public:
  monster_big_dragon(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv, bool in_is_for_ui);

  // Marks the dragon asleep and hides both hands at once; always true.
  bool set_sleep() override;
  bool is_sleeping() const { return is_sleeping_; }

 protected:
  void init_model(double in_origin_scale) override;
  void init_brain(const std::string& in_name, int in_name_sub_type) override;
  std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> make_hand(int in_part_index, int in_id,
                                                                                     bool in_is_inverse) override;
  void on_appear_end() override;

 private:
  bool is_sleeping_ = false;
};

}  // namespace vesk::obj::monster_big::ui::type::dragon
