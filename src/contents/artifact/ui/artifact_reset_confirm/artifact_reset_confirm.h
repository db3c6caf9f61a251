#pragma once
// The artifact reset confirmation (kind 106): the artifact's picture with its stars, its
// name with level, and the refund in red. "Yes" asks the artifact rules to reset it and
// closes only when they did; a tap outside does nothing; it closes at once when there is
// nothing to reset. Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_artifact;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::artifact::ui::artifact_reset_confirm {

class artifact_reset_confirm : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 400;
  artifact_reset_confirm(int in_type, bool in_is_auto_remove);
  ~artifact_reset_confirm() override;
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_yes();
  void on_no();

  int32_t artifact_index() const { return artifact_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_yes() const { return btn_yes_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_no() const { return btn_no_; }

 protected:
  void init() override;
  void init_contents() override;
  bool refresh() override;

 private:
  int32_t artifact_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<::vesk::ui::common::pic::pic_artifact> pic_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_yes_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_no_;
};

}  // namespace vesk::contents::artifact::ui::artifact_reset_confirm
