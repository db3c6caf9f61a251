#pragma once
// Base of the tab buttons: a button that shows its "on" picture, a check mark and the
// selected caption colour while selected (then disabled, so it cannot be tapped), and an
// optional badge shown only while the tab is not selected and its condition holds. A tap
// plays the click and sends "event_select" with the button itself.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"
#include "ui/common/tab/tab_btn_interface.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::common {
class alarm;
}

namespace vesk::ui::common::tab {

class tab_btn_abstract : public platform::display_object_container, public tab_btn_interface {
 public:
  static constexpr const char* EVENT_SELECT = "event_select";

  bool select() override;
  bool unselect() override;
  bool refresh() override { return false; }
  int type() const override { return type_; }
  bool enabled() const;
  void set_enabled(bool in_v);
  std::string tab_name() const;
  const std::shared_ptr<alarm>& badge() const { return alarm_; }
  const std::shared_ptr<platform::image>& check_mark() const { return img_check_; }
  const std::shared_ptr<platform::text_field>& caption() const { return txt_; }
  void dispose() override;

 protected:
  tab_btn_abstract(unsigned in_type, uint32_t in_txt_color_select = 0xFFFFFF, uint32_t in_txt_color_normal = 0xFFFFFF);
  // Two-step construction: builds the parts, then refreshes.
  void construct(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                 const std::shared_ptr<platform::texture>& in_texture,
                 const std::shared_ptr<platform::texture>& in_texture_on, const std::string& in_caption);
  virtual void init_btn(const std::shared_ptr<platform::texture>& in_texture,
                        const std::shared_ptr<platform::texture>& in_texture_on);
  virtual void onClick();
  void init_alarm(double in_x, double in_y);
  virtual void init_img_check(const std::shared_ptr<platform::texture_atlas>&) {}
  virtual void init_text(const std::string&) {}
  // The caption centred over a tab of that size in the given font, in the normal colour;
  // it lets taps through to the button.
  void init_centred_caption(const std::string& in_caption, double in_width, double in_height, double in_size,
                            const std::string& in_font);
  bool check_show_alarm();

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<platform::image> img_check_;
  std::shared_ptr<alarm> alarm_;
  bool is_alarm_enable_ = false;
  uint32_t txt_color_select_;
  uint32_t txt_color_normal_;
  // The tab runs on stand-ins and takes their one tab style (kinds leave their own
  // caption decorations out then).
  bool stand_in_style_ = false;

 private:
  int type_;
};

}  // namespace vesk::ui::common::tab
