#pragma once
// The gacha screen (kind 23): a title, a tab bar and one page per kind of draw
// (equipment, pets, ring pets). Opened with the tab to show (0 when none is given); while
// it is up the current stage is not drawn. Closes the pick shop home once it has finished
// appearing. Disposed after every hide and built anew on the next opening. Owned by the
// popup manager.
#include <any>
#include <memory>

#include "contents/shop/ui/pick_shop/tab_list.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/tab/tab_window.h"

namespace vesk::contents::shop::ui::pick_shop {

namespace obj {
class pick_panel;
}

class pick_shop : public ::vesk::ui::common::tab::tab_window<tab_list> {
 public:
  static constexpr double WIDTH = 1190;
  static constexpr double HEIGHT = 660;
  static constexpr int STATE_FIND_PICK_SHOP_CLOSE_BTN = 34;

  pick_shop(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override { return true; }
  bool on_close() override;
  void dispose() override;

  int temp_tab() const { return requested_tab(); }
  // The card or pick type of the panel whose button was tapped last (-1: none yet), which the
  // window's choice and ten-draw joins give their windows.
  int tapped_type() const { return tapped_type_; }
  // The panel whose button was tapped last (null: none yet, or gone), whose help the help joins
  // show and whose checks the choice joins take first.
  std::shared_ptr<obj::pick_panel> tapped_panel() const { return tapped_panel_.lock(); }
  // What a panel's tap does: tells the window holding in_panel the panel and its type, then runs
  // the window's join named in_join. False without a holding window.
  static bool open_for(obj::pick_panel& in_panel, const char* in_join, int in_type = -1);

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  void onShow() override;
  void on_open() override;

 private:
  void on_tutorial_state(const platform::common_event& in_event);
  // Joins the pages' buttons that open windows: the help button of each page's first panel, and
  // the choice and ten-draw buttons of the first panel of a ticket or card held.
  void join_openers();

  std::shared_ptr<platform::image> img_line_;
  platform::listener_handle tutorial_listener_;
  int tapped_type_ = -1;
  std::weak_ptr<obj::pick_panel> tapped_panel_;
};

}  // namespace vesk::contents::shop::ui::pick_shop
