#pragma once
// What the reward box's popups share: the loading circle while their atlas loads, the
// frame (background and gold title), the close button at the top right, the box picture
// of a grade, a one-second tick for those that count down and, for those that listen,
// the reward-box tutorial's state changes while shown. Each popup gives its atlas, its size, its title and its
// contents, and adds its buttons through add_btn. Owned by the popup manager. The widget
// kinds the popups hold are declared here for all of them.
#include <cstdint>
#include <memory>
#include <string>

#include "contents/reward_box/ui/obj/box_names.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/weak_call.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class display_object_container;
class image;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::reward_box::ui::obj {

class box_popup : public ::vesk::ui::popup::gpu::popup {
 public:
  ~box_popup() override;
  // The close button: closes the popup once.
  virtual void on_close();
  void dispose() override;
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::image>& img_box() const { return img_box_; }
  const std::shared_ptr<platform::image>& img_slot() const { return img_slot_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_obj() const { return list_obj_; }

 protected:
  // in_atlas names the atlas file and its folder under contents/.
  box_popup(int in_type, bool in_is_auto_remove, std::string in_atlas, double in_width, double in_height);
  void init() override;
  // The group, the background and the title at in_title_y, in_title_h high; answers the
  // group, where the contents go.
  platform::display_object_container* init_frame(std::uint32_t in_title_key, double in_title_y, double in_title_h);
  // The close button, then complete_init().
  void finish_frame();
  // From now until disposed, the tutorial's state changes reach on_tutorial_state.
  void listen_tutorial();
  virtual void on_tutorial_state(int) {}
  // on_tick a second from now, once: a popup that counts down arms it again from on_tick.
  void arm_timer();
  virtual void on_tick() {}
  void stop_timer() { timer_.clear_timeout(); }
  // The atlas's texture of the name, else an in_w x in_h block of in_rgb.
  std::shared_ptr<platform::texture> face(const char* in_name, int in_w, int in_h, std::uint32_t in_rgb) const;
  // Where a button's white caption sits on the button, and its letter size.
  struct caption_box {
    double x, y, width, height, size;
  };
  // A text button on the group at in_x, in_y captioned in_text: the atlas face in_face
  // fitted to in_w x in_h (without the art an in_w x in_h block of in_rgb).
  std::shared_ptr<::vesk::ui::util::gpu::text_button> add_btn(const char* in_face, double in_w, double in_h,
                                                              std::uint32_t in_rgb, kit::click_fn in_click,
                                                              const std::string& in_text, double in_x, double in_y,
                                                              const caption_box& in_caption);
  // A click that runs in_fn on this popup (of kind T) while it lives.
  template <class T, class... P, class... A>
  kit::click_fn click(void (T::*in_fn)(P...), A... in_args) {
    std::weak_ptr<T> weak = self<T>();
    return platform::weak_call(
        weak, [in_fn, in_args...](T& in_self, const platform::common_event&) { (in_self.*in_fn)(in_args...); });
  }
  // The box picture on the group at in_x, in_y: an in_w x in_h block in the box colour
  // until set_box_face gives it a grade's face.
  void add_box(double in_x, double in_y, double in_w, double in_h);
  // The empty reward slot at in_x, in_y fitted to in_size x in_size (the reward's picture
  // or a question mark goes on it), and the description line under box and slot, in_desc_h high.
  void add_slot_and_desc(double in_x, double in_y, double in_size, double in_desc_h);
  // The box picture of grade D or C at the box's size; other grades keep the block.
  void set_box_face(int in_grade) const;

  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<platform::image> img_box_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::text_field> txt_desc_;
  // The scrolling list of the popups that have one, made on complete_init.
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;

 private:
  std::string atlas_name_;
  double width_;
  double height_;
  double box_w_ = 0;
  double box_h_ = 0;
  platform::listener_handle tutorial_listener_;
  ::vesk::logic::util::timeout_obj timer_;
};

}  // namespace vesk::contents::reward_box::ui::obj
