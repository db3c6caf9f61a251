#pragma once
// The album popup (kind 98): a tab bar for equipment, pets and monsters over the page of
// the selected tab; only the pet tab has a page, the grid of every pet. Shown with the
// tab to open (an int) or nothing for the first tab. Built on each show, disposed after
// hiding.
#include <any>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/tab/tab_parts.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}

namespace vesk::contents::album::ui {

namespace tab {
class tab_list;
}

class album : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 1140;
  static constexpr double HEIGHT = 680;

  album(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_list_; }
  std::shared_ptr<::vesk::ui::common::part_abstract> part(int in_type) const;
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_part() const { return parts_.current(); }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  int tab_to_open() const { return tab_to_open_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_select(int in_type);
  void on_close();

  int tab_to_open_ = -1;
  std::shared_ptr<platform::image> img_layer_;
  std::shared_ptr<platform::image> img_tab_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<tab::tab_list> tab_list_;
  ::vesk::ui::common::tab::tab_parts<::vesk::ui::common::part_abstract> parts_;
  std::shared_ptr<platform::button> btn_close_;
  std::vector<platform::listener_handle> child_listeners_;
};

}  // namespace vesk::contents::album::ui
