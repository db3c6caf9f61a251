#pragma once
// The shop popup (kind 5): a window with a title, a bar of seven goods tabs, one page
// per tab and a close button. Opened through shop_manager.show_shop with a tab number;
// a show on an open shop switches it to the newly asked tab. Every tab change is kept
// as the shop's reserved tab. While it is up the current stage's display is hidden.
// Disposed after every hide and built anew on the next opening. Owned by the popup
// manager.
#include <any>
#include <map>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::shop::ui {
class shop_page;
}

namespace vesk::contents::shop::ui::shop {

class tab_list;

class shop : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 1190;
  static constexpr double HEIGHT = 660;

  shop(int in_type, bool in_is_auto_remove);

  // The argument, when given, is the tab number (an int).
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  const std::shared_ptr<tab_list>& tabs() const { return tab_list_; }
  std::shared_ptr<shop_page> page(int in_tab) const;
  const std::shared_ptr<shop_page>& current_page() const { return current_part_; }
  int temp_tab() const { return temp_tab_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void on_select(const platform::common_event& in_event);
  void on_close();

  std::shared_ptr<tab_list> tab_list_;
  std::shared_ptr<platform::image> img_desc_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_close_;
  std::map<int, std::shared_ptr<shop_page>> part_items_;
  std::shared_ptr<shop_page> current_part_;
  platform::listener_handle tab_listener_;
  int temp_tab_ = -1;
};

}  // namespace vesk::contents::shop::ui::shop
