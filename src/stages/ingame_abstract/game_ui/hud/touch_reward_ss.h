#pragma once
// The star-stone touch reward: shows up at most every 10 minutes of game clock (the
// first time 10 minutes after it was built) while the account has taken fewer than ten
// star-stone adverts; a tap pauses the battle and asks whether to watch an advert, whose
// reward rains 50 star stones over the field (paid by the battle controller).
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "stages/ingame_abstract/game_ui/hud/touch_reward_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class touch_reward_ss : public touch_reward_abstract {
 public:
  static constexpr uint32_t MAX_COUNT = 10;
  static constexpr double INTERVAL_MS = 600000;
  static constexpr uint32_t TYPE_STAR_STONE_INGAME = 7;
  static constexpr int SHOWER_COUNT = 50;

  static std::shared_ptr<touch_reward_ss> create();
  bool check_appear() override;
  void dispose() override;

  bool did_add_event() const { return did_add_event_; }

 protected:
  touch_reward_ss();
  void on_tap() override;

 private:
  void on_ad_complete(const platform::common_event& in_event);

  bool did_add_event_ = false;
  double time_ = 0;
  platform::listener_handle ad_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
