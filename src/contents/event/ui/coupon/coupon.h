#pragma once
// The coupon popup (kind 55): a title, a description, a text field for the 16-character
// code, a paste button (the clipboard's first 16 characters replace the field's text),
// a confirm button and a close button. Confirming a whole code asks the server for its
// type and locks the popup (confirm, close and a tap outside do nothing) until
// "coupon_refresh" unlocks it. The field hides while the message and reward popups show
// ("input_text_visible"). Built on each show, disposed after hiding.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
class text_input;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::event::ui::coupon {

class coupon : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 640;
  static constexpr double HEIGHT = 380;
  // The sample code a test build starts with.
  static constexpr const char* TEST_CODE = "1234567890123456";
  // The code field's font: larger on iOS.
  static constexpr float INPUT_FONT_SIZE = 16;
  static constexpr float INPUT_FONT_SIZE_IOS = 26;

  coupon(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  void on_confirm();
  void on_paste();
  void on_close();
  bool is_lock() const { return is_lock_; }
  const std::shared_ptr<platform::text_input>& input() const { return input_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_paste() const { return btn_paste_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void set_lock(bool in_on);
  bool is_lock_ = false;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::image> img_input_;
  std::shared_ptr<platform::text_input> input_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_paste_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle refresh_listener_;
  platform::listener_handle visible_listener_;
  platform::listener_handle key_listener_;
};

}  // namespace vesk::contents::event::ui::coupon
