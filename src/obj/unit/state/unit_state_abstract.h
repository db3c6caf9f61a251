#pragma once
// The base of the unit states: hands enter, execute and exit on to the unit that owns
// the brain, and does nothing for an owner that is no unit. dispose does nothing.
// A state object belongs to one brain and so to one owner: the owner is looked up as a
// unit once, not on every frame of every unit.
#include "common_lib/state/state.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::state {

class unit_state_abstract : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

 protected:
  virtual void on_enter(unit& in_unit) { (void)in_unit; }
  virtual void on_execute(unit& in_unit, double in_elapsed) { (void)in_unit, (void)in_elapsed; }
  virtual void on_exit(unit& in_unit) { (void)in_unit; }

 private:
  unit* owner_unit(common_lib::state::state_owner* in_owner);

  common_lib::state::state_owner* cast_owner_ = nullptr;
  unit* cast_unit_ = nullptr;
};

}  // namespace vesk::obj::unit::state
