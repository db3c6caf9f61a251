#pragma once
// The shop popup (kind 5): a window with a title, a bar of seven goods tabs, one page
// per tab and a close button. Opened through shop_manager.show_shop with a tab number;
// a show on an open shop switches it to the newly asked tab. Every tab change is kept
// as the shop's reserved tab. While it is up the current stage's display is hidden.
// Disposed after every hide and built anew on the next opening. Owned by the popup
// manager.
#include <any>
#include <memory>

#include "contents/shop/ui/shop/tab_list.h"
#include "contents/shop/ui/shop_page.h"
#include "ui/common/tab/tab_window.h"

namespace vesk::contents::shop::ui::shop {

class shop : public ::vesk::ui::common::tab::tab_window<tab_list, shop_page> {
 public:
  static constexpr double WIDTH = 1190;
  static constexpr double HEIGHT = 660;

  shop(int in_type, bool in_is_auto_remove);

  void dispose() override;

  int temp_tab() const { return requested_tab(); }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  void on_open() override;
  void on_select(int in_type) override;

 private:
  // The pages' buttons that open windows: the blood tear balance, a special equipment's
  // question and buy buttons and the knight and gold dolls' buttons.
  void join_openers();

  std::shared_ptr<platform::image> img_desc_bg_;
  std::shared_ptr<platform::image> img_line_;
};

}  // namespace vesk::contents::shop::ui::shop
