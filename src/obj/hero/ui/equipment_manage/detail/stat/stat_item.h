#pragma once
// One row of the owned stat item rows: the stat's name, its value and, when asked, how
// the value compares with the same stat of the worn item (green up, red down, grey
// equal; a stat without a partner counts as a gain of its whole value). The row can be hidden for a reveal
// (all of it, or only its value) and fades back in. Owned by its stat_group.
#include <memory>

#include "obj/unit/stat/stat_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::obj::hero::ui::equipment_manage::detail::stat {

class stat_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 300;
  static constexpr double HEIGHT = 26;
  static constexpr double SHOW_ANI_TIME = 0.2;
  static constexpr uint32_t COLOR_UP = 0x4CD964;
  static constexpr uint32_t COLOR_DOWN = 0xFF4B4B;
  static constexpr uint32_t COLOR_SAME = 0xA0A0A0;

  static std::shared_ptr<stat_item> create(double in_text_size = 18);

  // Shows the stat; with in_is_show_diff the comparison with in_worn.
  void set_info_using_data(const unit::stat::stat_data& in_stat, const unit::stat::stat_data* in_worn,
                           bool in_is_show_diff);
  // Empties the texts.
  void reset();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Fully transparent before a reveal.
  void hidden_for_ani();
  // Only the value and its comparison transparent.
  void hidden_value();
  // Fades the row in (0.2 s, real-time clock).
  void show_ani();

  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  const std::shared_ptr<platform::text_field>& txt_diff() const { return txt_diff_; }
  double text_height() const { return HEIGHT; }

  void dispose() override;

 protected:
  stat_item() = default;

 private:
  void build(double in_text_size);
  void stop_tweens();

  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_value_;
  std::shared_ptr<platform::text_field> txt_diff_;
};

}  // namespace vesk::obj::hero::ui::equipment_manage::detail::stat
