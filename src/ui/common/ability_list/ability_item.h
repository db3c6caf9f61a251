#pragma once
// One row of an ability choice (a buff doll's or a buff animal's): the ability's text, a
// check slot and a check mark. Selected rows are bright, checked and not touchable; a
// touch ending on an unselected row sends "click". Owned by its list.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::common::ability_list {

class ability_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 420;
  static constexpr double HEIGHT = 40;
  static constexpr uint32_t COLOR_SELECTED = 0x17CCC7;
  static constexpr uint32_t COLOR_UNSELECTED = 0x999999;

  static std::shared_ptr<ability_item> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              int32_t in_ability_index, const std::string& in_text);
  int32_t ability_index() const { return ability_index_; }
  bool is_selected() const { return is_selected_; }
  void set_selected(bool in_selected);

  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  const std::shared_ptr<platform::image>& img_check() const { return img_check_; }

  void dispose() override;

 protected:
  ability_item() = default;

 private:
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_text);
  int32_t ability_index_ = -1;
  bool is_selected_ = false;
  std::shared_ptr<platform::image> img_touch_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_check_;
  std::shared_ptr<platform::text_field> txt_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::ui::common::ability_list
