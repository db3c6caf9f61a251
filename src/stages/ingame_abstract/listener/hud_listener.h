#pragma once
// Keeps a battle stage's HUD in step with the battle: the heroine's skill bar and the
// pets' countdowns, the boss gauge, the control-type buttons and the level-up switch.
// Made by the stage's controller when it attaches its listeners and dropped when it
// detaches them; it holds the stage only by pointer (the stage owns the controller).
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
}

namespace vesk::stages::ingame_abstract::listener {

class hud_listener {
 public:
  explicit hud_listener(stage_ingame_abstract& in_stage);
  hud_listener(const hud_listener&) = delete;
  hud_listener& operator=(const hud_listener&) = delete;

 private:
  bool is_battle_mode() const;
  void init_boss_gauge(const std::shared_ptr<obj::unit::unit>& in_unit);
  void refresh_control_type();

  stage_ingame_abstract* stage_;
  std::vector<platform::listener_handle> handles_;
};

}  // namespace vesk::stages::ingame_abstract::listener
