#pragma once
// The mission window (popup kind 28): the daily missions, the mission lines and the
// completed levels on three tabs, with a badge on each of the first two while a reward
// waits there. Every opening shows the daily missions and asks the game server whether a
// new day has begun. Made on show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_parts.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}

namespace vesk::contents::mission::ui::mission_home {

namespace tab {
class tab_list;
}

class mission_home : public vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 720;
  static constexpr double HEIGHT = 680;
  static constexpr double PART_X = 24;
  static constexpr double PART_Y = 122;

  mission_home(int in_type, bool in_is_auto_remove);
  ~mission_home() override;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  bool refresh() override;
  void dispose() override;
  void on_close();

  std::shared_ptr<::vesk::ui::common::part_abstract> part(int in_type) const { return parts_.part(in_type); }
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_part() const { return parts_.current(); }
  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_list_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_select(int in_type);
  void on_tutorial_state(const platform::common_event& in_event);
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_tab_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<tab::tab_list> tab_list_;
  ::vesk::ui::common::tab::tab_parts<::vesk::ui::common::part_abstract> parts_;
  platform::listener_handle tab_listener_;
  platform::listener_handle mission_listener_;
  platform::listener_handle daily_listener_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::mission::ui::mission_home
