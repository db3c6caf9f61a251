/*
 * Registers the reward box menu and keeps its badge in step with the reward box service. The badge
 * is worked out in refresh, which is reached by the service's refresh event and by a one-shot
 * timer that arms itself again each time it fires. The timer starts in create and is stopped in
 * dispose.
 */
#include "stages/world/game_ui/menu/menu_reward_box.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "platform/core/weak_call.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    REWARD_BOX, .face = "menu/btn_reward_box",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_reward_box::create(f.own()); },
    .lobby_order = 190,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      // Once the trial is cleared too, menu_trial gives up slot 1 and this menu moves up into it:
      // y is 146 + 102 = 248 there, and 350 in slot 2.
      return lobby_slot::right(s, s.dragon_and_trial_cleared ? 1 : 2);
    })

std::shared_ptr<menu_reward_box> menu_reward_box::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto m = make<menu_reward_box>(in_texture);
  // The cycle starts without an evaluation and runs until disposal, shown or hidden.
  m->schedule_recheck();
  return m;
}

// Needs a shared owner because of shared_from_this, so create calls it on the finished object and
// the constructor must not.
void menu_reward_box::schedule_recheck() {
  // The timer holds a weak pointer, so a waiting recheck does not keep the menu alive.
  std::weak_ptr<menu_reward_box> weak = std::static_pointer_cast<menu_reward_box>(shared_from_this());
  recheck_.set_timeout(platform::weak_call(weak,
                                           [](menu_reward_box& in_self) {
                                             // Armed again before the refresh, so the cycle does
                                             // not depend on how the refresh ends.
                                             in_self.schedule_recheck();
                                             in_self.refresh();
                                           }),
                       RECHECK_MS);
}

void menu_reward_box::dispose() {
  if (is_disposed()) return;
  // Stopped before the base class is torn down, so no recheck stays pending on a disposed menu.
  recheck_.clear_timeout();
  menu_abstract::dispose();
}

menu_reward_box::menu_reward_box() : menu_abstract(menu_enum::TYPE_REWARD_BOX) {}

void menu_reward_box::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_text_type2(logic::lang::lang_enum::REWARD_BOX_INVEN);
  init_alarm();
}

bool menu_reward_box::add_event() {
  if (!menu_abstract::add_event()) return false;
  listen_refresh(logic::services::reward_boxes().events(), "event_refresh");
  return true;
}

bool menu_reward_box::refresh() {
  auto& boxes = logic::services::reward_boxes();
  set_visible_alarm(boxes.has_enable_receive_reward() || boxes.is_full());
  return true;
}

void menu_reward_box::onClick() {
  play_click();
  open_popup(common_lib::popup::popup_enums::POPUP_REWARD_BOX_INVEN);
  next_step_if_playing(TUTORIAL_REWARD_BOX, TUTORIAL_REWARD_BOX);
}

}  // namespace vesk::stages::world::game_ui::menu
