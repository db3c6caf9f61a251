#pragma once
// The rebirth window (popup kind 24): what a rebirth does, how many were done, the points
// one would pay now with the bonus, and the plain and paid double rebirth, each behind a
// confirmation. Confirming curtains the screen in white and changes to the rebirth
// stage. It follows the bonus ("refresh_buff") while open. Made on show, disposed after
// hiding.
#include <any>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
class button;
class image;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::rebirth::ui::rebirth_detail {

class rebirth : public vesk::ui::popup::gpu::popup {
 public:
  rebirth(int in_type, bool in_is_auto_remove);
  ~rebirth() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  bool refresh() override;

  // The confirmations of the two buttons (each ignored once a choice was confirmed).
  void on_rebirth();
  void on_rebirth_x2();
  // What confirming does: records the choice and curtains the screen.
  void start_rebirth(bool in_is_x2);

  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_rebirth() const { return btn_rebirth_; }
  const std::shared_ptr<platform::button>& btn_x2() const { return btn_x2_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_reward_title() const { return txt_reward_title_; }
  const std::shared_ptr<platform::text_field>& txt_reward_amount() const { return txt_reward_amount_; }
  const std::shared_ptr<platform::text_field>& txt_x2_price() const { return txt_x2_price_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_curtain_shown();

  platform::listener_handle buff_listener_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::text_field> txt_desc_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_reward_title_;
  std::shared_ptr<platform::text_field> txt_reward_amount_;
  std::shared_ptr<platform::text_field> txt_x2_caption_;
  std::shared_ptr<platform::text_field> txt_x2_price_;
  std::shared_ptr<platform::image> img_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_point_;
  std::shared_ptr<platform::image> img_star_stone_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_rebirth_;
  std::shared_ptr<platform::button> btn_x2_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::rebirth::ui::rebirth_detail
