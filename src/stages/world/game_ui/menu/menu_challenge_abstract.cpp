/*
 * Keeps a challenge menu's badge current with a timeout that renews itself. add_event starts it,
 * and each tick schedules the next one and runs the subclass's refresh, which can pass its state
 * to refresh_challenge.
 */
#include "stages/world/game_ui/menu/menu_challenge_abstract.h"

#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"

namespace vesk::stages::world::game_ui::menu {

bool menu_challenge_abstract::add_event() {
  if (!menu_abstract::add_event()) return false;
  schedule();
  return true;
}

bool menu_challenge_abstract::remove_event() {
  if (!menu_abstract::remove_event()) return false;
  timer_.clear_timeout();
  return true;
}

void menu_challenge_abstract::schedule() {
  // Weak, so a pending timeout does not keep the menu alive. shared_from_this needs an owner, so
  // add_event must not run from a constructor.
  std::weak_ptr<menu_challenge_abstract> weak = std::static_pointer_cast<menu_challenge_abstract>(shared_from_this());
  timer_.set_timeout(platform::weak_call(weak, &menu_challenge_abstract::tick), TICK_MS);
}

void menu_challenge_abstract::tick() {
  // The next tick first: a refresh that hides the menu cancels it again.
  schedule();
  refresh();
}

// For an open challenge with battle enabled, 30 seconds left keep the badge dark, while 0 or -1
// light it.
bool menu_challenge_abstract::refresh_challenge(bool in_is_open, bool in_is_enable_battle, int in_dungeon_id) {
  if (!in_is_open) {
    hide();
    return true;
  }
  show();
  // No cooldown ever started answers -1, which counts as over.
  set_visible_alarm(in_is_enable_battle && logic::services::dungeons().get_remain_sec(in_dungeon_id) < 1);
  return true;
}

void menu_challenge_abstract::dispose() {
  if (is_disposed()) return;
  remove_event();
  // remove_event returns early when the events were already removed, so the timeout is cleared
  // here in any case.
  timer_.clear_timeout();
  menu_abstract::dispose();
}

}  // namespace vesk::stages::world::game_ui::menu
