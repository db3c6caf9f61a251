#pragma once
// The rebirth stage (stage 5): no scene of its own. Entering it applies one rebirth to
// the player's progress and leaves for the world lobby 10 ms later, whether or not the
// rebirth was applied. Every hide disposes it, so each entry applies a rebirth again.
// Owned by the stage registry.
#include <memory>

#include "common_lib/stage/stage_abstract.h"
#include "logic/util/timeout_obj.h"

namespace vesk::stages::rebirth {

class stage_rebirth : public common_lib::stage::stage_abstract {
 public:
  static constexpr const char* REASON_X2 = "rebirth_x2";
  static constexpr double LEAVE_DELAY_MS = 10;

  static std::shared_ptr<stage_rebirth> create() { return platform::make_node<stage_rebirth>(); }

  void show() override;
  void hide() override;
  const char* tag() const override { return "stage_rebirth"; }

  // Applies one rebirth: pays the double when chosen, then gives the points, resets gold,
  // levels and the normal dungeon's stage. Every changed group is written in one storage
  // transaction at the end. False, with nothing changed, when no points are due or the
  // double cannot be paid.
  static bool apply_rebirth();

 protected:
  stage_rebirth() = default;
  void init() override;

 private:
  logic::util::timeout_obj leave_;
};

}  // namespace vesk::stages::rebirth
