#pragma once
// The confirm box (kind 3): title, message, one action button with the caller's caption
// and a close button. The action runs its callback first and then hides, so what the
// callback opens shows while this box fades out; the close button, the back key and a
// hide by code close it without the callback. Made by the popup factory, disposed after
// each hide; callers use popup_manager's shortcut.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "ui/popups/common/obj/common_frame_abstract.h"

namespace vesk::platform {
class button;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::common_confirm {

class common_confirm : public common::obj::common_frame_abstract {
 public:
  ~common_confirm() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<util::gpu::text_button>& btn_action() const { return btn_action_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  common_confirm(int in_type, bool in_is_auto_remove);
  void init_contents() override;
  void complete_init() override;

 private:
  void click_action();
  void click_close();

  std::string title_;
  std::string str_btn_;
  std::string desc_;
  std::function<void()> callback_;
  std::shared_ptr<util::gpu::text_button> btn_action_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::ui::popups::common_confirm
