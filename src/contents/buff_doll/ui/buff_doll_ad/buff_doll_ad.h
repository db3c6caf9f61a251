#pragma once
// The buff doll offer (popup kind 41), opened by the field doll with the doll type: the
// doll's name, picture and the ability ranges it may give, and the advert button that
// wins it. The battle is paused while it is open and resumed by every accepted close.
#include <any>
#include <memory>

#include "contents/buff_doll/ui/buff_doll_popup.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::buff_doll::ui::buff_doll_ad {

class buff_doll_ad : public buff_doll_popup {
 public:
  buff_doll_ad(int in_type, bool in_is_auto_remove);
  ~buff_doll_ad() override;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;
  bool refresh() override;

  void on_ad();

  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_ad() const { return btn_ad_; }

 protected:
  void init_contents() override;

 private:
  bool did_pause_ = false;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_ad_;
};

}  // namespace vesk::contents::buff_doll::ui::buff_doll_ad
