#pragma once
// The update notice (kind 72): its button opens the game's store page as often as it is
// tapped and never closes the popup; opened with true it also has a close button.
#include <memory>

#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::platform {
class button;
}

namespace vesk::ui::popups::update_confirm {

class update_confirm : public common::obj::common_notice_abstract {
 public:
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  bool is_show_close() const { return is_show_close_; }
  void dispose() override;

 protected:
  update_confirm(int in_type, bool in_is_auto_remove);
  void init_contents() override;
  void set_arg(const std::any& in_arg) override;
  void on_show() override;
  void onClick() override;

 private:
  void click_close();

  std::shared_ptr<platform::button> btn_close_;
  bool is_show_close_ = false;
};

}  // namespace vesk::ui::popups::update_confirm
