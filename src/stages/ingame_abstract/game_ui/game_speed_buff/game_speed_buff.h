#pragma once
// The speed-buff icon of the battle HUD: shows the owned speed (x1, x2 or x3), switches
// the battle between x1 and the owned speed, opens the speed offer where there is
// nothing better to switch to, and counts bought x3 time down once a second of real
// time while the battle runs at x3.
//
// The icon keeps the seconds it counted since its last save. When a buff is granted or
// restored while it counts, it reloads the stored seconds (which already hold the
// grant) minus those counted seconds, so a purchase never gives back x3 time used.
#include <memory>
#include <string>

#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::game_ui::game_speed_buff {

class game_speed_buff : public ui::common::ui_sprite {
 public:
  static constexpr double TICK_MS = 1000;
  static constexpr int TUTORIAL_SPEED_BUFF = 3;
  static constexpr int TUTORIAL_INTRO = 1;
  static constexpr int TUTORIAL_TRIAL_INTRO = 31;

  static std::shared_ptr<game_speed_buff> create();
  ~game_speed_buff() override;

  // True refreshes (shows), false hides.
  void set_visible_ui(bool in_visible);
  bool refresh();
  // Refused while the intro tutorials run; on success the icon listens for buff grants.
  bool show(double in_duration = TWEEN_DURATION) override;
  // Fades out over 0.3 s whatever the arguments; no countdown, no listener.
  bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION) override;
  bool timer_pause();
  // Refused when running, with no x3 seconds left or when the speed is not x3.
  bool timer_start();
  // Stores the counted seconds (never raising the stored value); false with none.
  bool save();
  void dispose() override;

  // The tap of the icon.
  void on_tap();

  int remain_time() const { return remain_time_; }
  bool is_timer_running() const { return timer_running_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::image>& img() const { return img_; }
  const std::shared_ptr<platform::text_field>& txt_remain_time() const { return txt_remain_time_; }

 protected:
  game_speed_buff();

 private:
  void build();
  void on_tick();
  void on_refresh_event();
  // At x3 with nothing counted: the stored seconds minus those counted since the save.
  void load_remain_time();
  bool refresh_inner();
  bool refresh_alpha();
  bool refresh_texture();
  // What the button says on stand-ins: the speed the game runs at.
  std::string caption() const;
  bool refresh_text();

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_;
  std::shared_ptr<platform::text_field> txt_remain_time_;
  // What the button does, over it while it runs on stand-ins.
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<platform::texture> tex_x1_;
  std::shared_ptr<platform::texture> tex_x2_;
  std::shared_ptr<platform::texture> tex_x3_;
  std::unique_ptr<logic::util::timeout_obj> timer_;
  bool timer_running_ = false;
  int remain_time_ = 0;
  // Seconds counted down since the last successful save.
  int consumed_since_save_ = 0;
  int stage_id_ = -1;
  platform::listener_handle refresh_listener_;
  platform::listener_handle tap_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::game_speed_buff
