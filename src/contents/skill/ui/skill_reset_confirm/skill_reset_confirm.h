#pragma once
// The reset confirmation (kind 107): one learned skill's picture, name and level, and
// what a reset gives back (the currency of its purchase and levels, the boss materials of
// a monster skill). "Yes" asks the skill rules to reset it and closes only when they
// did; a tap outside does nothing. Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_skill;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::skill::ui::skill_reset_confirm {

class skill_reset_confirm : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 400;
  skill_reset_confirm(int in_type, bool in_is_auto_remove);
  ~skill_reset_confirm() override;
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_yes();
  void on_no();
  // The text the description shows, built from the skill rules' refund.
  static std::string str_refund(int32_t in_skill_index);

  int32_t skill_index() const { return skill_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  bool pressed() const { return did_click_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  bool fill();

  int32_t skill_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_yes_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_no_;
  std::shared_ptr<::vesk::ui::common::pic::pic_skill> pic_;
};

}  // namespace vesk::contents::skill::ui::skill_reset_confirm
