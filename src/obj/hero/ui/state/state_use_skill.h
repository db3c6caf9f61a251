#pragma once
// The heroine's skill state (slot 6): plays the skill and lasts until its animation
// ends. Unlike the generic skill state it keeps the attack cooltime running on entry,
// has no 2 s safety exit and starts no skill cooltime on exit (her slots start theirs
// when the skill fires); it clears her current skill on both exits and, 1 ms after
// leaving, lets her look for her next ready skill.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::hero::ui::state {

class state_use_skill : public ::vesk::obj::unit::state::unit_state_abstract {
 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
  void on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) override;
  void on_exit(::vesk::obj::unit::unit& in_unit) override;

 private:
  // Whether the entry turned the characters' dark layer on (the exit turns it off).
  bool is_dark_ = false;
};

}  // namespace vesk::obj::hero::ui::state
