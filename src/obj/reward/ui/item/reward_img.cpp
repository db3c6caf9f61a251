#include "obj/reward/ui/item/reward_img.h"

#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

void reward_img::init() {
  auto texture = logic::reward_manager::getInstance().get_texture(type_, index_);
  // Equipment has no field picture; a type without an icon shows its placeholder.
  if (type_ == static_cast<int32_t>(logic::reward_enum::TYPE_EQUIPMENT)) {
    set_touchable(false);
    return;
  }
  reward_pictures::add_centered(*this, texture, "reward_" + std::to_string(type_));
}

void reward_img::show_notice() { logic::reward_manager::getInstance().show_notice(type_, index_, value_); }

}  // namespace vesk::obj::reward::ui::item
