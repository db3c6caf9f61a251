#pragma once
// A button of the story comic (skip, start): one button on a picture that plays the
// click and sends "event_click" on every tap. A blinking one fades its alpha to 0.3 and
// back over 3 s without end, from its making to its disposal, also while hidden. Owned
// by the comic popup's group.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::popups::story {

class action_btn : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "event_click";
  static constexpr double BLINK_HALF_SECONDS = 1.5;
  static constexpr double BLINK_MIN_ALPHA = 0.3;

  static std::shared_ptr<action_btn> create(const std::shared_ptr<platform::texture>& in_texture, bool in_is_blink);

  bool is_blink() const { return is_blink_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  void dispose() override;

 protected:
  explicit action_btn(bool in_is_blink) : is_blink_(in_is_blink) {}

 private:
  void init(const std::shared_ptr<platform::texture>& in_texture);

  bool is_blink_ = false;
  std::shared_ptr<platform::button> btn_;
};

}  // namespace vesk::ui::popups::story
