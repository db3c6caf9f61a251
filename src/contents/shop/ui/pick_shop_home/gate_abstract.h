#pragma once
// A gate of the pick shop home: a full-size button with a moving preview of what can be
// drawn behind it, a title and an action image with the "go" text. A tap sends "click".
// Owned by the home popup.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::shop::ui::pick_shop_home {

class gate_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 480;
  static constexpr double HEIGHT = 420;

  void set_title(const std::string& in_text);
  // Enables the button; the action image and go text show only while enabled.
  void set_enabled(bool in_enabled);
  // Where the tutorials point.
  const std::shared_ptr<platform::image>& img_action_bg() const { return img_action_bg_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  void dispose() override;

 protected:
  gate_abstract() = default;
  // Builds the gate over the home's atlas (an empty gate without one), then set_info.
  void construct(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual void onClick();
  virtual void init_img_deco(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual void init_deco(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual bool set_info();

 private:
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_action_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_go_;
};

}  // namespace vesk::contents::shop::ui::pick_shop_home
