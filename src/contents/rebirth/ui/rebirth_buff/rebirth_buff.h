#pragma once
// The rebirth bonus window (popup kind 97): the server's rebirth point bonus as a
// percentage. With no bonus it closes at once. Made on show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
class button;
class image;
}  // namespace vesk::platform

namespace vesk::contents::rebirth::ui::rebirth_buff {

class rebirth_buff : public vesk::ui::popup::gpu::popup {
 public:
  rebirth_buff(int in_type, bool in_is_auto_remove);
  ~rebirth_buff() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // False (nothing shown) while the server bonus is 0 or below.
  bool refresh() override;

  const std::shared_ptr<platform::text_field>& txt_ratio() const { return txt_ratio_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_ratio_;
  std::shared_ptr<platform::text_field> txt_period_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::rebirth::ui::rebirth_buff
