#pragma once
// Tarak (big boss 0): the two-handed boss in the middle of the field, throwing thunder
// (skill 20) or fireballs (skill 10) with the hand on the side where the player's units
// stand. While the story scene of its defeat (tutorial 48) runs, the end of "appear"
// leads nowhere; each kill counts for mission 20.
#include "obj/monster_big/ui/handed/monster_big_handed.h"

namespace vesk::obj::monster_big::ui::type::tarak {

class monster_big_tarak : public ::vesk::obj::monster_big::ui::handed::monster_big_handed {
 public:
  monster_big_tarak(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv, bool in_is_for_ui);

  bool set_dead() override;

 protected:
  void init_model(double in_origin_scale) override;
  void init_brain(const std::string& in_name, int in_name_sub_type) override;
  std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> make_hand(int in_part_index, int in_id,
                                                                                     bool in_is_inverse) override;
  void on_appear_end() override;
};

}  // namespace vesk::obj::monster_big::ui::type::tarak
