#pragma once
// The level-up-all button: a press asks the character bar to level every unit of the
// fighting party once, and holding it repeats (0.5 s after the first request completed,
// then 0.05 s after each) until the gold no longer covers one more level for all. The
// release writes the heroine, pet, mission and wallet groups.
#include "logic/util/timeout_obj.h"
#include "stages/ingame_abstract/game_ui/hud/btn_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

class btn_lv_up_all : public btn_abstract {
 public:
  static constexpr double TOUCH_DURATION_FIRST = 0.5;
  static constexpr double TOUCH_DURATION = 0.05;
  static constexpr int INDEX_PET_LEVEL_UP = 38;

  // True when the gold covers the next level of the heroine and every unlocked pet of
  // the fighting party.
  static bool is_enable_level_up();
  // The heroine's level and those of the fighting party's pets, summed: what a press raises.
  static double party_levels();

  // The enabled state follows the affordability.
  bool refresh() override;
  void dispose() override;

  bool is_holding() const { return did_add_event_enter_frame_; }
  bool level_up_ing() const { return level_up_ing_; }

 protected:
  std::string caption() const override { return text("HUD_CAPTION_LEVEL_UP_ALL"); }
  btn_lv_up_all() = default;
  void init() override;
  std::string btn_picture() const override { return "hud/lv_up_all/btn"; }

 private:
  void on_touch(const platform::common_event& in_event);
  void on_frame();
  // False while disabled; else "level_up_all" goes out 10 ms later.
  bool level_up();
  void release();

  double touch_total_time_ = 0;
  double touch_duration_ = TOUCH_DURATION_FIRST;
  bool did_add_event_enter_frame_ = false;
  bool did_level_up_ = false;
  bool level_up_ing_ = false;
  platform::listener_handle touch_listener_;
  platform::listener_handle frame_listener_;
  platform::listener_handle complete_listener_;
  logic::util::timeout_obj request_timeout_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
