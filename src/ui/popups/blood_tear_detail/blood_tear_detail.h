#pragma once
// The blood-tear detail popup (kind 131): the currency's picture, its name, the balance
// when the popup was shown and what blood tears are for. Opened by touching a blood-tear
// balance; closing changes nothing. Disposed after closing.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::blood_tear_detail {

class blood_tear_detail : public popup::gpu::popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 400;

  blood_tear_detail(int in_type, bool in_is_auto_remove);

  // The argument is ignored; a balance line that cannot be written hides the popup at once.
  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;
  void on_close();

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_have() const { return txt_have_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_have_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<util::gpu::text_button> btn_close_;
};

}  // namespace vesk::ui::popups::blood_tear_detail
