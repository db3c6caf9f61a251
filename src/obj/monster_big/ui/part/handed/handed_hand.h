#pragma once
// A hand of a two-handed big boss: a part drawn as stored, or mirrored for the left
// hand, whatever way the unit faces (also after every model reset); a death request
// reaching it goes to its boss. Kinds give the hand's model.
#include <memory>

#include "obj/monster_big/ui/part/monster_big_obj.h"

namespace vesk::obj::monster_big::ui::part::handed {

class handed_hand : public monster_big_obj {
 public:
  handed_hand(int in_index, int in_id, int in_team, bool in_is_inverse, bool in_is_for_ui,
              const std::shared_ptr<::vesk::obj::monster_big::ui::monster_big>& in_owner)
      : monster_big_obj(in_id, in_index, in_team, in_is_for_ui, in_owner), is_inverse_(in_is_inverse) {}

  bool set_dead_ani() override;
  bool is_inverse() const { return is_inverse_; }

 protected:
  bool set_model_dir(int in_default_dir, int in_dir) override;
  bool reset_model_scale() override;

 private:
  bool is_inverse_;
};

}  // namespace vesk::obj::monster_big::ui::part::handed
