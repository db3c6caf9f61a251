/*
 * Shows or hides a badge according to the reward box service and opens the inventory popup on a
 * tap. Both the service's event and a timer that arms itself again lead to refresh, which reads
 * the service anew each time.
 */
#include "stages/ingame_abstract/game_ui/hud/btn_reward_box.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/image.h"
#include "ui/common/alarm.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

void btn_reward_box::init() {
  btn_abstract::init();
  img_icon_ = add_img("hud/reward_box/reward_box", 0, 0);
  alarm_ = ui::common::alarm::create("", nullptr, ui::common::alarm::TYPE_EXCLAMATION);
  alarm_->set_x(50);
  alarm_->set_y(-5);
  alarm_->hide();
  add_child(alarm_);
  refresh_listener_ = platform::listen(logic::services::reward_boxes().events(), "event_refresh",
                                       alive_.guard([this](const platform::common_event&) { (void)refresh(); }));
  refresh();
  arm_timer();
}

void btn_reward_box::arm_timer() {
  // A timeout runs once, so each run arms the next. The callback holds a plain this, which is why
  // dispose() has to clear it.
  timeout_obj_.set_timeout(
      [this] {
        refresh();
        arm_timer();
      },
      REFRESH_MS);
}

void btn_reward_box::on_click() {
  play_click();
  logic::services::popups().show(common_lib::popup::popup_enums::POPUP_REWARD_BOX_INVEN, nlohmann::json::object());
  auto& tuto = logic::services::tutorial();
  if (tuto.is_playing(TUTORIAL_REWARD_BOX)) tuto.next_step(0, {});
}

bool btn_reward_box::refresh() {
  // There is no badge before init() or after dispose().
  if (!alarm_) return false;
  auto& boxes = logic::services::reward_boxes();
  if (boxes.has_enable_receive_reward() || boxes.is_full())
    alarm_->show();
  else
    alarm_->hide();
  return true;
}

void btn_reward_box::dispose() {
  // The listener and the timer go first, so that neither calls refresh() while the badge is being
  // taken down.
  refresh_listener_.reset();
  timeout_obj_.clear_timeout();
  img_icon_.reset();
  if (alarm_) alarm_->dispose();
  alarm_.reset();
  btn_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
