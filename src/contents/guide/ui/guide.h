#pragma once
// The guide (popup kind 47), the help screen of the lobby: a title, a description, six
// tabs and behind each tab its guide pages. Every opening starts on the heroine tab.
// Made on show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::guide::ui {

class guide_part;
namespace tab {
class tab_list;
}

class guide : public ::vesk::ui::common::tab::tab_popup<tab::tab_list, guide_part> {
 public:
  static constexpr double WIDTH = 900;
  static constexpr double HEIGHT = 560;

  guide(int in_type, bool in_is_auto_remove);
  ~guide() override;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_select(int in_type) override;
  std::shared_ptr<platform::image> img_tab_bg_;
  std::shared_ptr<platform::text_field> txt_desc_;
};

}  // namespace vesk::contents::guide::ui
