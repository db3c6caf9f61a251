#pragma once
// The brain of a two-handed big boss: the unit's states, with the boss's own skill (6),
// appear (13) and hand-ready (14) states, and the sleep state (16) for kinds that sleep.
#include "obj/unit/state/brain_abstract.h"

namespace vesk::obj::monster_big::ui::handed {

class monster_big_handed_brain : public ::vesk::obj::unit::state::brain_abstract {
 public:
  monster_big_handed_brain(::vesk::obj::unit::unit* in_owner, const std::string& in_name, int in_name_sub_type,
                           int in_team, bool in_has_sleep)
      : brain_abstract(in_owner, in_name, in_name_sub_type, in_team), has_sleep_(in_has_sleep) {}

 protected:
  std::shared_ptr<common_lib::state::state> make_state(int in_type, int in_team) override;

 private:
  bool has_sleep_;
};

}  // namespace vesk::obj::monster_big::ui::handed
