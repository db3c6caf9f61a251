#pragma once
// The in-battle pause menu (kind 0): the four setting toggles, the menu grid, the save
// button, a hint line and the close button. Opening it does not pause the battle; it
// refuses to stay anywhere but on a battle stage. Built anew on every opening.
// The grid holds the lobby's own menus (their badges, taps and the tutorials they
// advance), made by the world service from the window's atlas and refreshed on every
// opening; without a world stage the grid stays empty. A menu whose tap opens a window opens
// it through this window's join of the menu's name (the window, its argument and its check as
// the menu gives them).
// While a tutorial runs it answers the requests for its menus and its close button, and
// reports its show and its closing by the close button.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::popups::pause::obj {
class option_item_abstract;
}

namespace vesk::ui::popups::pause {

class pause : public ui::popup::gpu::popup {
 public:
  using menu_ptr = std::shared_ptr<platform::display_object>;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  const std::vector<menu_ptr>& menus() const { return menu_vec_; }
  const std::vector<std::shared_ptr<obj::option_item_abstract>>& items() const { return item_vec_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<util::gpu::text_button>& btn_save() const { return btn_save_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

 protected:
  pause(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool refresh() override;

 private:
  void init_menus();
  void click_close();
  void click_save();

  std::vector<std::shared_ptr<platform::image>> img_vec_;
  std::vector<std::shared_ptr<platform::text_field>> txt_vec_;
  std::vector<std::shared_ptr<obj::option_item_abstract>> item_vec_;
  // The lobby's menu kinds, parallel to menu_vec_.
  void on_tutorial_state(int in_state);
  std::vector<unsigned> menu_type_vec_;
  std::vector<menu_ptr> menu_vec_;
  platform::listener_handle tuto_listener_;
  std::vector<std::function<void()>> menu_refresh_vec_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<util::gpu::text_button> btn_save_;
  bool is_closing_ = false;
};

}  // namespace vesk::ui::popups::pause
