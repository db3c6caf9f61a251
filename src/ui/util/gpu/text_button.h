#pragma once
// The captioned button of every screen: a framework button with a caption laid over it,
// a required callback, optional darkening while held, and setters for the caption's text
// and format. Made through util::init_text_btn, released through util::clear_text_btn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture;
class color_matrix_filter;
}  // namespace vesk::platform

namespace vesk::ui::util::gpu {

class text_button : public platform::display_object_container {
 public:
  using click_fn = std::function<void(const platform::common_event&)>;

  // Throws std::invalid_argument "[text_button] callback is null" without a callback.
  static std::shared_ptr<text_button> create(const std::shared_ptr<platform::texture>& in_texture,
                                             const std::shared_ptr<platform::texture>& in_down, bool in_use_down_filter,
                                             click_fn in_callback, const std::string& in_caption, double in_caption_x,
                                             double in_caption_y, double in_caption_width, double in_caption_height,
                                             double in_caption_size, uint32_t in_caption_color,
                                             bool in_need_click_animation = true, bool in_is_caption_touchable = false);

  void set_visible_btn(bool in_visible) { set_visible(in_visible); }
  bool set_texture(const std::shared_ptr<platform::texture>& in_texture);
  bool set_down_texture(const std::shared_ptr<platform::texture>& in_texture);
  bool set_disable_texture(const std::shared_ptr<platform::texture>& in_texture);
  bool enabled() const;
  void set_enabled(bool in_v);
  void set_text(const std::string& in_text);
  std::string text() const;
  void set_text_color(uint32_t in_rgb);
  void set_text_valign(const std::string& in_align);
  void set_text_halign(const std::string& in_align);
  void set_text_leading(int in_leading);
  void set_text_font(const std::string& in_font);
  void set_text_filter(std::shared_ptr<platform::color_matrix_filter> in_filter);
  void set_alphaWhenDisabled(float in_alpha);

  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& caption() const { return caption_; }

  void dispose() override;

 protected:
  text_button() = default;

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  void on_click(const platform::common_event& in_event);

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> caption_;
  click_fn callback_;
  bool need_click_animation_ = true;
};

}  // namespace vesk::ui::util::gpu
