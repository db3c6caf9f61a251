#pragma once
// Base of the dragon hunt and trial menus: a badge re-checked every 60 s by a timer that
// runs exactly while the menu's events are added, so a menu that hid itself (its
// challenge closed) stays quiet until a holder's refresh shows it again.
#include <memory>

#include "logic/util/timeout_obj.h"
#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_challenge_abstract : public menu_abstract {
 public:
  static constexpr double TICK_MS = 60000;

  void dispose() override;
  bool is_timer_running() const { return timer_.is_playing(); }

 protected:
  using menu_abstract::menu_abstract;
  bool add_event() override;
  bool remove_event() override;
  // Shows the menu and sets its badge for an open challenge; hides it otherwise. True.
  bool refresh_challenge(bool in_is_open, bool in_is_enable_battle, int in_dungeon_id);

 private:
  void schedule();
  void tick();

  logic::util::timeout_obj timer_;
};

}  // namespace vesk::stages::world::game_ui::menu
