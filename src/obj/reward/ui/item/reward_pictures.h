#pragma once
// The picture of a drop: a centred image of a texture, or a labelled placeholder when
// the texture is missing; untouchable when the drop has no picture.
#include <memory>
#include <string>

namespace vesk::platform {
class display_object_container;
class texture;
}  // namespace vesk::platform

namespace vesk::obj::reward::ui::item {

struct reward_pictures {
  static void add_centered(platform::display_object_container& in_drop, std::shared_ptr<platform::texture> in_texture,
                           const std::string& in_label);
};

}  // namespace vesk::obj::reward::ui::item
