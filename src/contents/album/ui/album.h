#pragma once
// The album popup (kind 98): a tab bar for equipment, pets and monsters over the page of
// the selected tab; only the pet tab has a page, the grid of every pet. Shown with the
// tab to open (an int) or nothing for the first tab. Built on each show, disposed after
// hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_popup.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::album::ui {

namespace tab {
class tab_list;
}

class album : public ::vesk::ui::common::tab::tab_popup<tab::tab_list> {
 public:
  static constexpr double WIDTH = 1140;
  static constexpr double HEIGHT = 680;

  album(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int tab_to_open() const { return tab_to_open_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_select(int in_type) override;

  int tab_to_open_ = -1;
  std::shared_ptr<platform::image> img_layer_;
  std::shared_ptr<platform::image> img_tab_line_;
};

}  // namespace vesk::contents::album::ui
