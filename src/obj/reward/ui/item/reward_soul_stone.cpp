#include "obj/reward/ui/item/reward_soul_stone.h"

#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

void reward_soul_stone::init() {
  reward_pictures::add_centered(*this, logic::reward_manager::getInstance().get_texture(type_, index_), "soul_stone");
  set_touchable(false);
}

}  // namespace vesk::obj::reward::ui::item
