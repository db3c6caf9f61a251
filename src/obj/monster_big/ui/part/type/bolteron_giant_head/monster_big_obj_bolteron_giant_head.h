#pragma once
// The Bolteron giant's head: its one part, fully opaque, never mirrored, idling once
// shown; a death request reaching it goes to the giant.
#include "obj/monster_big/ui/part/monster_big_obj.h"

namespace vesk::obj::monster_big::ui::part::type::bolteron_giant_head {

class monster_big_obj_bolteron_giant_head : public monster_big_obj {
 public:
  monster_big_obj_bolteron_giant_head(int in_index, int in_id, int in_team, bool in_is_for_ui,
                                      const std::shared_ptr<::vesk::obj::monster_big::ui::monster_big>& in_owner)
      : monster_big_obj(in_id, in_index, in_team, in_is_for_ui, in_owner) {}

  double show_alpha() const override { return 1; }

 protected:
  bool ani_after_show() override { return ani_idle(); }
  bool set_model_dir(int in_default_dir, int in_dir) override;
};

}  // namespace vesk::obj::monster_big::ui::part::type::bolteron_giant_head
