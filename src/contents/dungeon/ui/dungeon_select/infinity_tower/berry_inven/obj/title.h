#pragma once
// The title tab of the berry box: its tab picture behind the caption. Owned by berry_inven.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::obj {

class title : public platform::display_object_container {
 public:
  static std::shared_ptr<title> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void dispose() override;

 protected:
  title() = default;

 private:
  std::shared_ptr<platform::image> img_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::obj
