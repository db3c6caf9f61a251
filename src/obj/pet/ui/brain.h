#pragma once
// A pet's brain: the unit brain with the player pets' own dead states in slot 1 (the
// body stays on the field, or in PvP the unit hides); enemy pets keep the generic
// one. The slots are made when the pet is initialised. Owned by its unit.
#include "obj/unit/state/brain_abstract.h"

namespace vesk::obj::pet::ui {

class brain : public ::vesk::obj::unit::state::brain_abstract {
 public:
  using brain_abstract::brain_abstract;

 protected:
  std::shared_ptr<common_lib::state::state> make_state(int in_type, int in_team) override;
};

}  // namespace vesk::obj::pet::ui
