#pragma once
// The cooltime overlay of a skill button: a gauge filling as the cooltime passes and
// the whole seconds that remain on a small plate.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class fill_bar;
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::game_ui {

class skill_cooltime : public platform::display_object_container {
 public:
  static std::shared_ptr<skill_cooltime> create();

  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void set_cooltime(double in_seconds) { cooltime_ = in_seconds; }
  double cooltime() const { return cooltime_; }
  // Gauge 1 - remain / cooltime, the seconds rounded up (0 when negative); refused
  // while the cooltime is 0 or below.
  bool refresh(double in_remain);
  void dispose() override;

  const std::shared_ptr<platform::fill_bar>& gauge() const { return gauge_; }
  const std::shared_ptr<platform::text_field>& txt_cooltime() const { return txt_cooltime_; }

 protected:
  skill_cooltime() = default;

 private:
  void build();

  std::shared_ptr<platform::image> img_gauge_bg_;
  std::shared_ptr<platform::fill_bar> gauge_;
  std::shared_ptr<platform::image> img_cooltime_bg_;
  std::shared_ptr<platform::text_field> txt_cooltime_;
  double cooltime_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
