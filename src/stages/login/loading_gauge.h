#pragma once
// The boot's loading bar: fifteen levels, each with a cap; the count jumps to the cap
// of the level before on each new level and creeps up one step per 400 ms, never
// past the current cap nor by itself past 96. Lives from the login stage's build to
// its dispose; counts only between start() and complete() or hide().
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class display_object;
class fill_bar;
class quad;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::stages::login {

class loading_gauge : public platform::display_object_container {
 public:
  static constexpr int LEVEL_NETWORK_STATE_CHECK = 0;
  static constexpr int LEVEL_SERVER_IP_GET = 1;
  static constexpr int LEVEL_SERVER_MAINTENANCE_CHECK = 2;
  static constexpr int LEVEL_SERVICE_TERMS_SHOW = 3;
  static constexpr int LEVEL_RESOURCE_LOAD = 4;
  static constexpr int LEVEL_DATA_LOAD = 5;
  static constexpr int LEVEL_SAVE_DATA_LOAD = 6;
  static constexpr int LEVEL_ATLAS_LOAD = 7;
  static constexpr int LEVEL_ANE_INIT = 8;
  static constexpr int LEVEL_PLATFORM_LOGIN = 9;
  static constexpr int LEVEL_SYNC = 10;
  static constexpr int LEVEL_ACCOUNT_MAKE = 11;
  static constexpr int LEVEL_SERVER_LOGIN = 12;
  static constexpr int LEVEL_BASIC_INFO_PACKET_GET = 13;
  static constexpr int LEVEL_ENTER_STAGE = 14;
  static constexpr int MAX_WAIT_COUNT = 95;
  static constexpr int COUNT_ADD_INTERVAL = 400;
  static constexpr float GAUGE_WIDTH = 828;

  // The parts are textures of the login atlas; a part without its texture (no atlas, or
  // a placeholder one) is drawn as a plain box instead.
  static std::shared_ptr<loading_gauge> create(const std::shared_ptr<platform::texture_atlas>& in_atlas = nullptr);
  static int max_gauge(int in_level);

  bool start();
  void hide();
  bool complete();
  // One frame of the creep, reading the process clock.
  void on_frame();
  void set_level(int in_level);
  // Byte progress of the content download (shown while the level is 4).
  void on_progress(double in_loaded, double in_total);

  int level() const { return level_; }
  int count() const { return count_; }
  const std::string& count_text() const;
  const std::string& resource_text() const;
  bool resource_line_visible() const;
  float width_const() const { return GAUGE_WIDTH; }

 protected:
  loading_gauge() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void redraw();
  void detach();

  std::shared_ptr<platform::display_object> img_gauge_bg_;
  // The fill: the bar texture shown in part, or a box scaled in width.
  std::shared_ptr<platform::fill_bar> gauge_;
  std::shared_ptr<platform::quad> gauge_box_;
  std::shared_ptr<platform::display_object> img_deco_left_;
  std::shared_ptr<platform::display_object> img_deco_right_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::text_field> txt_resource_loading_;
  int level_ = 0;
  int count_ = 0;
  double total_tick_ = 0;
  double prev_tick_ = 0;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::stages::login
