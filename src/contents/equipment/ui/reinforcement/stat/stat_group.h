#pragma once
// The stat changes of a reinforcement step: five rows, each a stat's icon, name, value
// after the step and the signed difference in green or red. Only stats whose value
// changes take a row, in the item's stat order. The popup owns the group; the group owns
// its rows.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "obj/unit/stat/stat_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common::pic {
class pic_stat_icon;
}

namespace vesk::contents::equipment::ui::reinforcement::stat {

class stat_item : public platform::display_object_container {
 public:
  static constexpr uint32_t DIFF_COLOR_UP = 0x00FF00;
  static constexpr uint32_t DIFF_COLOR_DOWN = 0xCC0000;
  static constexpr double WIDTH = 380;
  static constexpr double HEIGHT = 30;

  static std::shared_ptr<stat_item> create();
  // False when either stat is missing; otherwise the current stat's name and icon, the
  // next value and the difference.
  bool set_info_using_data(const obj::unit::stat::stat_data* in_current, const obj::unit::stat::stat_data* in_next);
  bool reset();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  const std::shared_ptr<platform::text_field>& txt_diff() const { return txt_diff_; }
  void dispose() override;

 protected:
  stat_item() = default;

 private:
  void build();
  std::shared_ptr<::vesk::ui::common::pic::pic_stat_icon> icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_value_;
  std::shared_ptr<platform::text_field> txt_diff_;
};

class stat_group : public platform::display_object_container {
 public:
  static constexpr int ROW_COUNT = 5;
  using stat_list = std::vector<obj::unit::stat::stat_data>;

  static std::shared_ptr<stat_group> create();
  // False for no current list (nothing changes) or an empty one (all rows hidden).
  bool set_info(const std::optional<stat_list>& in_current, const std::optional<stat_list>& in_next);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::vector<std::shared_ptr<stat_item>>& items() const { return items_; }
  // The rows shown, from the top.
  int shown_count() const;
  void dispose() override;

 protected:
  stat_group() = default;

 private:
  std::vector<std::shared_ptr<stat_item>> items_;
};

}  // namespace vesk::contents::equipment::ui::reinforcement::stat
