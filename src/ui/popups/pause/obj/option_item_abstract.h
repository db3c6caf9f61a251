#pragma once
// Base of the setting toggle rows: a caption with an "on" box and an "off" box drawn from
// the placing popup's atlas. The selected state's box shows its check; tapping the other
// box switches the setting (each kind's hooks), and the caption turns white or grey.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::popups::pause::obj {

class option_btn;

class option_item_abstract : public platform::display_object_container {
 public:
  static constexpr uint32_t COLOR_ON = 0xFFFFFF;
  static constexpr uint32_t COLOR_OFF = 0x676767;

  void set_txt_width(double in_width);
  void set_btn_on_x(double in_x);
  void set_btn_off_x(double in_x);
  // Reads the setting and shows it; false in the base.
  virtual bool refresh() { return false; }

  const std::shared_ptr<option_btn>& btn_on() const { return btn_on_; }
  const std::shared_ptr<option_btn>& btn_off() const { return btn_off_; }
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  explicit option_item_abstract(std::string in_caption) : str_(std::move(in_caption)) {}
  // Builds caption and boxes and shows the current setting; the factory calls it.
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual void onTouchOn() {}
  virtual void onTouchOff() {}
  void set_on();
  void set_off();

  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto item = platform::make_node<T>();
    item->init(in_atlas);
    return item;
  }

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  std::string str_;
  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<option_btn> btn_on_;
  std::shared_ptr<option_btn> btn_off_;
};

}  // namespace vesk::ui::popups::pause::obj
