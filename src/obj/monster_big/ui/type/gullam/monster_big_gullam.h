#pragma once
// Gullam (big boss 2): Tarak's two-handed pattern placed lower, with its hands at the
// body's height; the end of "appear" always readies the hands, and a kill counts for no
// mission.
#include "obj/monster_big/ui/handed/monster_big_handed.h"

namespace vesk::obj::monster_big::ui::type::gullam {

class monster_big_gullam : public ::vesk::obj::monster_big::ui::handed::monster_big_handed {
 public:
  monster_big_gullam(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv, bool in_is_for_ui);

 protected:
  void init_model(double in_origin_scale) override;
  void init_brain(const std::string& in_name, int in_name_sub_type) override;
  std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> make_hand(int in_part_index, int in_id,
                                                                                     bool in_is_inverse) override;
};

}  // namespace vesk::obj::monster_big::ui::type::gullam
