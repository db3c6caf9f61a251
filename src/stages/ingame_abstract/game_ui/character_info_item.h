#pragma once
// The common part of the normal character bar's heroine and pet slots: the level-up
// panel with the cost of the next level, the lock arrow of the bar's lock mode, the tap
// and hold level-up (one at the touch, the next after TOUCH_DURATION_FIRST, then one
// every TOUCH_DURATION, at most one a frame), the level-up follow-up (effect and sound
// on every twentieth level-up), the saving when a hold ends, the lock toggle and the
// unlock confirmation, and the fold animation between the bar's modes.
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "platform/display/touch.h"
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui {

class mode_level_up;
class tween_scale;

class character_info_item : public character_info_item_abstract {
 public:
  static constexpr double TOUCH_DURATION_FIRST = 0.5;
  static constexpr double TOUCH_DURATION = 0.05;
  static constexpr double ANI_DURATION = 0.1;
  // The effect (and the sound) show on the 1st, 21st, 41st ... level-up of a run.
  static constexpr int EFFECT_EVERY = 20;

  ~character_info_item() override;

  bool reset_level_up_continuity_count() override;
  bool remove_event_enter_frame();
  virtual bool do_after_level_up();
  bool level_up_complete(bool in_is_level_up_all);
  bool set_mode(int in_mode, bool in_is_animate) override;
  bool set_mode_level_up();
  virtual bool refresh_lock() { return false; }
  bool refresh_level() override;
  bool set_visible_mode_level_up(bool in_visible);
  virtual bool check_lock_toggle(bool /*in_is_force*/) { return false; }
  // Answers whether the confirmation was shown.
  bool check_unlock();
  bool set_lock_mode(bool in_on) override;
  bool is_level_up_mode_current_item() const override;
  virtual bool is_locking() const { return false; }

  int level_up_continuity_count() const { return level_up_continuity_count_; }
  bool did_add_event_enter_frame() const { return did_add_event_enter_frame_; }
  bool is_mode_ani_playing() const;
  const std::shared_ptr<mode_level_up>& panel() const { return mode_level_up_; }
  bool is_arrow_visible() const;

  void dispose() override;

 protected:
  character_info_item(int in_unit_type, int in_unit_index, std::weak_ptr<character_info_abstract> in_owner);

  void init() override;
  void on_touch(const platform::common_event& in_event) override;
  // A touch in in_phase on the slot's background or on its level-up price.
  bool is_touch_on_slot(const platform::common_event& in_event, platform::touch_phase in_phase) const;
  std::string str_lv(int in_lv, int in_reinforcement_lv) const override;
  bool refresh_level_up_cost_internal(double in_cost);
  bool refresh_lock_internal(bool in_is_locked);
  void show_lock_notice(bool in_is_locked) const;
  // Whether a lock toggle may run: forced, or the bar in lock mode.
  bool may_toggle_lock(bool in_is_force) const { return in_is_force || is_lock_mode(); }
  // After the record's lock flipped: the notice, the lock mark, the cost.
  void after_lock_toggle(bool in_is_locked);
  void play_mode_ani();

  std::shared_ptr<mode_level_up> mode_level_up_;
  std::shared_ptr<platform::image> img_arrow_;

 private:
  void on_frame();
  void restore_pos();

  std::unique_ptr<tween_scale> tween_;
  double touch_total_time_ = 0;
  double touch_duration_ = 0;
  float pos_x_ = 0;
  float pos_y_ = 0;
  bool did_add_event_enter_frame_ = false;
  int level_up_continuity_count_ = 0;
  platform::listener_handle frame_listener_;
  platform::listener_handle panel_touch_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
