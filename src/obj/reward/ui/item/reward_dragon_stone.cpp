/*
 * Shows a picture loaded by the path that reward_manager gives for the type and index.
 */
#include "obj/reward/ui/item/reward_dragon_stone.h"

#include "common_lib/image/image_manager.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

void reward_dragon_stone::init() {
  const std::string path = logic::reward_manager::getInstance().get_path(type_, index_);
  reward_pictures::add_centered(*this, common_lib::image::image_manager::getInstance().get_texture(path),
                                "dragon_stone");
  // Taps do not start the pickup; it takes a call to touch_reward().
  set_touchable(false);
}

}  // namespace vesk::obj::reward::ui::item
