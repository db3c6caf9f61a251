#pragma once
// The heroine's brain: the unit brain with her own dead state in slot 1 (a countdown
// to revival, or the PvP variant that stays dead) and her own skill state in slot 6.
// Owned by her unit.
#include "obj/unit/state/brain_abstract.h"

namespace vesk::obj::hero::ui {

class brain : public ::vesk::obj::unit::state::brain_abstract {
 public:
  using brain_abstract::brain_abstract;

 protected:
  std::shared_ptr<common_lib::state::state> make_state(int in_type, int in_team) override;
};

}  // namespace vesk::obj::hero::ui
