#pragma once
// The cross-promotion of the maker's other game (kind 50), opened from the options
// banner: picture, title, description, a close button and the market button. The
// currency bar is hidden while it shows and comes back with every accepted hide.
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::gh {

class gh : public ui::popup::gpu::popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<util::gpu::text_button>& btn_market() const { return btn_market_; }

 protected:
  gh(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  void click_close();
  void click_market();

  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<util::gpu::text_button> btn_market_;
};

}  // namespace vesk::ui::popups::gh
