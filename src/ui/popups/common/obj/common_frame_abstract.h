#pragma once
// The frame shared by the generic message box, the confirm box and the small notices:
// the "common_popup" atlas of the application folder (so they work before or without
// downloaded content), its 425 x 440 background, an optional line above the buttons, a
// title, an html message, and buttons of the frame's atlas under the message. The kinds
// choose what they show and what their buttons do.
#include <functional>
#include <memory>
#include <string>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::common::obj {

class common_frame_abstract : public ui::popup::gpu::popup {
 public:
  ~common_frame_abstract() override;

  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }

 protected:
  enum class title_kind { none, plain, html };

  common_frame_abstract(int in_type, bool in_is_auto_remove);
  // Shows the loading circle and loads the frame's atlas; the base then builds.
  void init() override;
  // The group, background, optional line, title and message, in that order.
  void init_frame(bool in_with_line, title_kind in_title);
  // A button of the frame's atlas at the buttons' height (x 0), caption size 22; null
  // without the texture. in_on_click runs while the popup is alive.
  std::shared_ptr<util::gpu::text_button> init_frame_btn(const std::shared_ptr<platform::texture>& in_texture,
                                                         const std::string& in_caption,
                                                         std::function<void()> in_on_click);
  // The texture of a frame region; null before the atlas or without it.
  std::shared_ptr<platform::texture> frame_texture(const std::string& in_name) const;

  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
};

}  // namespace vesk::ui::popups::common::obj
