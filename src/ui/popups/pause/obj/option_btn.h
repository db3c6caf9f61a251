#pragma once
// One box of a setting toggle: a button with a check laid over it. The selected box is
// the disabled one and shows its check; only the other box takes taps. A tap sends the
// display event "click" from the box and then plays the click sound.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::popups::pause::obj {

class option_btn : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";

  static std::shared_ptr<option_btn> create(const std::shared_ptr<platform::texture>& in_btn_texture,
                                            const std::shared_ptr<platform::texture>& in_check_texture);
  bool enabled() const { return enabled_; }
  void set_enabled(bool in_enabled);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  void dispose() override;

 protected:
  option_btn() = default;

 private:
  void on_click();

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_check_;
  bool enabled_ = true;
};

}  // namespace vesk::ui::popups::pause::obj
