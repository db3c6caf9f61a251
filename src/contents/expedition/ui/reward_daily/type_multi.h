#pragma once
// The layout of popup 53 for several daily rewards paid in one step: one row per
// dungeon (its name, the reward picture and text), in the order paid, in a clipped list
// above the confirm button that shows three rows and scrolls by dragging (with a bar
// beside it) when more were paid. Owned by reward_daily.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::obj::reward::logic {
class reward_dungeon_data;
}

namespace vesk::contents::expedition::ui {
namespace pic_reward {
class pic_reward;
}

namespace reward_daily {

// One row of the multi layout: a paid dungeon and its reward.
class item : public platform::display_object_container {
 public:
  static constexpr double HEIGHT = 64;
  static std::shared_ptr<item> create(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width);
  bool set_info(const obj::reward::logic::reward_dungeon_data* in_data);
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  void dispose() override;

 protected:
  item() = default;

 private:
  std::shared_ptr<pic_reward::pic_reward> pic_reward_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_reward_;
};

class type_multi : public platform::display_object_container {
 public:
  // The list's visible height: three rows.
  static constexpr double VIEW_HEIGHT = 3 * 70;

  static std::shared_ptr<type_multi> create(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                                            std::function<void()> in_on_close);

  bool set_info(const std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>& in_list);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void on_confirm();
  void dispose() override;

  const std::vector<std::shared_ptr<item>>& rows() const { return rows_; }
  // The list's viewport (clipped to VIEW_HEIGHT) and how far the rows are scrolled up.
  const std::shared_ptr<platform::display_object_container>& viewport() const { return viewport_; }
  double scroll() const { return scroll_; }
  // Scrolls the rows by in_dy px (positive moves them up), kept within the rows.
  void scroll_by(double in_dy);
  const std::shared_ptr<platform::image>& img_bar() const { return img_bar_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  type_multi() = default;

 private:
  void on_touch(const platform::common_event& in_event);
  double content_height() const;
  void refresh_bar();

  double width_ = 0;
  double scroll_ = 0;
  double drag_y_ = 0;
  bool did_click_ = false;
  std::shared_ptr<platform::display_object_container> viewport_;
  std::shared_ptr<platform::display_object_container> rows_layer_;
  std::shared_ptr<platform::image> img_bar_;
  platform::listener_handle touch_listener_;
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::function<void()> on_close_;
  std::vector<std::shared_ptr<item>> rows_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace reward_daily
}  // namespace vesk::contents::expedition::ui
