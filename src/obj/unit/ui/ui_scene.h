#pragma once
// The overhead scene of a unit: hp gauge, touch gauge, speech bubble and buff marks.
// Made by the unit in its init and kept until the unit is disposed; it takes no
// touches and reports the unit's body size as its own.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}

namespace vesk::obj::unit::deco {
class buff_marks;
class speech_bubble;
}  // namespace vesk::obj::unit::deco

namespace vesk::obj::unit::ui {

namespace gauge {
class stat_gauge_abstract;
}
namespace touch_gauge {
class touch_gauge;
}

class ui_scene : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_DISPOSE = "event_dispose";
  static constexpr float HP_GAUGE_TOP_MARGIN = 100;
  static constexpr int TYPE_SHIELD = 3;
  static constexpr int TYPE_SHIELD_PET_POCHI = 28;
  static constexpr int TYPE_SHIELD_PET_LALA = 29;
  static constexpr int SOUND_BUFF_WATER_SHIELD = 13;

  static std::shared_ptr<ui_scene> create();

  // Only once, and only with a background and a fill texture.
  bool init_hp_gauge(std::shared_ptr<platform::texture> in_bg, std::shared_ptr<platform::texture> in_fill,
                     std::shared_ptr<platform::texture> in_poison, double in_x, double in_y);
  bool refresh_hp_gauge(double in_hp, double in_max_hp);
  bool show_hp_gauge();
  bool hide_hp_gauge();
  bool hp_gauge_state_alpha();
  bool hp_gauge_state_normal();
  bool set_normal_hp_gauge();
  bool set_poison_hp_gauge();
  // Keeps the gauge's top at screen y 100 or below.
  bool refresh_hp_gauge_pos();
  bool clear_hp_gauge();
  const std::shared_ptr<gauge::stat_gauge_abstract>& hp_gauge() const { return hp_gauge_; }

  // The speech bubble, made hidden at (x, y); shown by type (false before it is made).
  // The unit kinds draw the bubble and the buff marks (deco_parts); without them the
  // scene goes without.
  bool init_bubble_msg(double in_x, double in_y);
  bool show_bubble_msg(int in_type);
  const std::shared_ptr<deco::speech_bubble>& bubble_msg() const { return bubble_msg_; }

  std::shared_ptr<platform::display_object> buff_get(int in_buff_type) const;
  bool buff_show(int in_buff_type);
  bool buff_hide(int in_buff_type);
  // Every mark leaves at once (back to the pool, no fade); false when none showed.
  bool buff_reset();
  const std::shared_ptr<deco::buff_marks>& get_buff_list() const { return buff_list_; }
  int buff_count() const;
  // The hit of the shield mark (shield, else Pochi, else Lala) with its sound.
  bool buff_shield_hurt();

  bool init_touch_gauge(std::shared_ptr<platform::texture> in_bg, double in_x, double in_y);
  bool show_touch_gauge();
  bool hide_touch_gauge();
  const std::shared_ptr<touch_gauge::touch_gauge>& get_touch_gauge() const { return touch_gauge_; }

  void set_unit_width(double in_w) { unit_width_ = in_w; }
  void set_unit_height(double in_h) { unit_height_ = in_h; }
  double unit_width() const { return unit_width_; }
  double unit_height() const { return unit_height_; }

  void dispose() override;

 protected:
  ui_scene();

 private:
  std::shared_ptr<gauge::stat_gauge_abstract> hp_gauge_;
  std::shared_ptr<touch_gauge::touch_gauge> touch_gauge_;
  std::shared_ptr<deco::buff_marks> buff_list_;
  std::shared_ptr<deco::speech_bubble> bubble_msg_;
  platform::listener_handle buff_dispose_;
  double unit_width_ = 0;
  double unit_height_ = 0;
};

}  // namespace vesk::obj::unit::ui
