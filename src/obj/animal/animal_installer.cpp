#include "obj/animal/animal_installer.h"

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/data/save_data_shop.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"

namespace vesk::obj::animal {

void animal_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("animal", logic::data::save_data::getInstance());
  groups.bind("animal_shop", logic::data::save_data_shop::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("animal", [] {
    logic::info::animal_info_manager::getInstance().reset();
    logic::info::animal_shop_info_manager::getInstance().reset();
  });
}

}  // namespace vesk::obj::animal
