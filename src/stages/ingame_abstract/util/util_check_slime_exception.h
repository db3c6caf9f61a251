#pragma once
// A periodic rescue for a side whose last living unit is a cloaked monster or field
// object (a cloaked unit cannot be hurt, so the battle could never end): every 10 s it
// uncloaks such a unit, the player side at once and the enemy side one frame later.
// Owned by the battle controller and reset with it; the pending enemy-side check goes
// away with this object.
#include <memory>

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::ingame_abstract::util {

class util_check_slime_exception {
 public:
  static constexpr double CHECK_TIME = 10;

  util_check_slime_exception();
  ~util_check_slime_exception();
  util_check_slime_exception(const util_check_slime_exception&) = delete;
  util_check_slime_exception& operator=(const util_check_slime_exception&) = delete;

  void reset() { time_ = 0; }
  // True when a check was run.
  bool update(double in_elapsed_s);
  // Uncloaks the side's only living unit when it is a cloaked monster or field object.
  static bool check(int in_team);

 private:
  double time_ = 0;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
};

}  // namespace vesk::stages::ingame_abstract::util
