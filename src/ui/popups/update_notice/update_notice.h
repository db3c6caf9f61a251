#pragma once
// The picture notice about an update (kind 17): the picture of its own atlas with a close
// button and a forum-notice button, both of which only close it. Every show marks the
// notice as seen in the game save group. Nothing in the game opens it.
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::update_notice {

class update_notice : public ui::popup::gpu::popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<util::gpu::text_button>& btn_notice() const { return btn_notice_; }

 protected:
  update_notice(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  void click_close();

  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<util::gpu::text_button> btn_notice_;
};

}  // namespace vesk::ui::popups::update_notice
