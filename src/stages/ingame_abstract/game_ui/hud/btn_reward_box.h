#pragma once
// The reward box button: opens the box inventory and carries a "!" badge while a box
// can be opened or the inventory is full; it looks again on every "event_refresh" of the
// reward boxes and every 60 s of real time.
#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "stages/ingame_abstract/game_ui/hud/btn_abstract.h"

namespace vesk::ui::common {
class alarm;
}

namespace vesk::stages::ingame_abstract::game_ui::hud {

class btn_reward_box : public btn_abstract {
 public:
  static constexpr double REFRESH_MS = 60000;
  static constexpr int TUTORIAL_REWARD_BOX = 6;

  // The badge shown or hidden.
  bool refresh() override;
  void dispose() override;

  const std::shared_ptr<ui::common::alarm>& alarm() const { return alarm_; }

 protected:
  std::string caption() const override { return text("REWARD_BOX_BTN"); }
  btn_reward_box() = default;
  void init() override;
  void on_click() override;

 private:
  void arm_timer();

  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<ui::common::alarm> alarm_;
  logic::util::timeout_obj timeout_obj_;
  platform::owner_token alive_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
