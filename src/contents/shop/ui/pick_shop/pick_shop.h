#pragma once
// The gacha screen (kind 23): a title, a tab bar and one page per kind of draw
// (equipment, pets, ring pets). Opened with the tab to show (0 when none is given); while
// it is up the current stage is not drawn. Closes the pick shop home once it has finished
// appearing. Disposed after every hide and built anew on the next opening. Owned by the
// popup manager.
#include <any>
#include <map>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class part_abstract;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::shop::ui::pick_shop {

class tab_list;

class pick_shop : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 1190;
  static constexpr double HEIGHT = 660;
  static constexpr int STATE_FIND_PICK_SHOP_CLOSE_BTN = 34;

  pick_shop(int in_type, bool in_is_auto_remove);

  // The argument, when given, is the tab number (an int).
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  bool refresh() override { return true; }
  void dispose() override;

  const std::shared_ptr<tab_list>& tabs() const { return tab_; }
  std::shared_ptr<::vesk::ui::common::part_abstract> page(int in_tab) const;
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_page() const { return current_part_; }
  int temp_tab() const { return temp_tab_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  void onShow() override;

 private:
  void on_select(const platform::common_event& in_event);
  void on_close();
  void on_tutorial_state(const platform::common_event& in_event);

  std::shared_ptr<tab_list> tab_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_close_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> part_items_;
  std::shared_ptr<::vesk::ui::common::part_abstract> current_part_;
  platform::listener_handle tab_listener_;
  platform::listener_handle tutorial_listener_;
  int temp_tab_ = -1;
};

}  // namespace vesk::contents::shop::ui::pick_shop
