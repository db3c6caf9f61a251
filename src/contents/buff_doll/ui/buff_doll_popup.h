#pragma once
// What the three buff doll windows share: the doll type they were opened with (kept
// across the argument-less show that follows the atlas load), the frame with the doll's
// name, picture and close button, and for the detail and choice windows the countdown
// of the doll's remaining time that follows the doll clock's "sec_update" and the
// dolls' "refresh". Made by the popup factory on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
class button;
class image;
}  // namespace vesk::platform

namespace vesk::contents::buff_doll::ui {

class buff_doll_popup : public vesk::ui::popup::gpu::popup {
 public:
  ~buff_doll_popup() override;

  int32_t buff_doll_type() const { return buff_doll_type_; }
  int32_t remain_time() const { return remain_time_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_time() const { return txt_time_; }
  const std::shared_ptr<platform::image>& img_pic() const { return img_pic_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

  void dispose() override;

 protected:
  buff_doll_popup(int in_type, bool in_is_auto_remove, const char* in_atlas, const char* in_folder, double in_width,
                  double in_height);

  void init() override;
  // The frame, the title and the close button; the picture at (x, y) when asked.
  void init_frame(bool in_with_picture, double in_pic_x, double in_pic_y);
  // Keeps an int argument as the doll type (an empty one keeps the stored type).
  void keep_type(const std::any& in_arg);
  // The name and picture of the stored type; false without a table entry.
  bool refresh_frame();
  // Closes through the popup manager (back-key stack, fade).
  void close();

  // --- the countdown of the detail and choice windows ---
  // Charges the doll clock, refreshes and listens; closes at once when the refresh fails.
  bool show_countdown();
  void set_remain_time(int32_t in_sec);
  // "refresh" of the dolls: the detail window re-reads its doll, the choice window
  // ignores it.
  virtual void on_refresh_event() {}
  std::shared_ptr<platform::text_field> init_time_text(double in_x, double in_y, double in_width);

  template <class T, class F>
  auto call(F in_fn) {
    std::weak_ptr<display_object> weak = weak_from_this();
    return [weak, in_fn](const platform::common_event&) {
      auto self = std::static_pointer_cast<T>(weak.lock());
      if (self && !self->is_disposed()) ((*self).*in_fn)();
    };
  }

  const double width_;
  const double height_;
  int32_t buff_doll_type_ = -1;
  int32_t remain_time_ = 0;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_time_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::button> btn_close_;

 private:
  void on_sec_update();
  void on_close();
  std::string atlas_file_;
  std::string atlas_folder_;
  platform::listener_handle sec_listener_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::buff_doll::ui
