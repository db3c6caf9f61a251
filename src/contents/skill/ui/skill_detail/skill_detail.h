#pragma once
// The skill detail window (kind 91): one heroine skill's picture, description, level and
// values now and at the next level, and the button that buys it or raises its level.
// Opened with the skill index; follows "refresh" and "take_skill". Made on show,
// disposed after hiding.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_skill;
}
namespace vesk::contents::skill::ui::widget {
class stat_level_up;
}

namespace vesk::contents::skill::ui::skill_detail {

// The action button: its picture, a currency picture and the price.
class btn_action : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 220;
  static constexpr double HEIGHT = 60;
  explicit btn_action(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build();
  // A price below 1 leaves the price text as it was.
  bool set_info(int32_t in_pay_type, double in_price);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void press();
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_goods_;
  std::shared_ptr<platform::text_field> txt_price_;
};

class skill_detail : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 420;
  skill_detail(int in_type, bool in_is_auto_remove);
  ~skill_detail() override;
  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;
  void on_action();
  void on_close();

  int32_t skill_index() const { return skill_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<widget::stat_level_up>& line() const { return line_; }
  const std::shared_ptr<btn_action>& action() const { return btn_action_; }

 protected:
  void init() override;
  void init_contents() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  int32_t skill_index_ = -1;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::ui::common::pic::pic_skill> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<widget::stat_level_up> line_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<btn_action> btn_action_;
  std::vector<platform::listener_handle> listeners_;
  platform::listener_handle action_listener_;
  bool did_close_ = false;
};

}  // namespace vesk::contents::skill::ui::skill_detail
