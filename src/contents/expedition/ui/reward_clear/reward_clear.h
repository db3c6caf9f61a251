#pragma once
// The expedition clear popup (kind 54): one boss beaten in an expedition, with the
// cleared level, the boss and the clear reward. Closing it leaves the watch stage of
// that expedition, if it is the one on screen, and lets the next dead boss be cleared.
// Only its button and the back key close it. Disposed after closing.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::obj::reward::logic {
class reward_dungeon_data;
}

namespace vesk::contents::expedition::ui {
namespace pic_reward {
class pic_reward;
}

namespace reward_clear {

class reward_clear : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 440;

  reward_clear(int in_type, bool in_is_auto_remove);

  // The argument: a std::shared_ptr<reward_dungeon_data> of the cleared dungeon.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_confirm();

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }

 protected:
  void init() override;
  void init_contents() override;
  void onHide() override;

 private:
  bool refresh_contents();

  std::shared_ptr<obj::reward::logic::reward_dungeon_data> data_;
  std::shared_ptr<platform::image> img_line_top_;
  std::shared_ptr<platform::image> img_line_btm_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_boss_;
  std::shared_ptr<pic_reward::pic_reward> pic_reward_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace reward_clear
}  // namespace vesk::contents::expedition::ui
