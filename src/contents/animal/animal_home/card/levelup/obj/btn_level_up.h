#pragma once
// The animal level-up button: the caption, the animal's picture as the price icon and
// the cost in pieces. Sends "click". Owned by the level-up part.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::animal::animal_home::card::levelup::obj {

class btn_level_up : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static std::shared_ptr<btn_level_up> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool set_info(const std::string& in_pic_path, int in_cost);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_cost() const { return txt_cost_; }

  void dispose() override;

 protected:
  btn_level_up() = default;

 private:
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_cost_;
};

}  // namespace vesk::contents::animal::animal_home::card::levelup::obj
