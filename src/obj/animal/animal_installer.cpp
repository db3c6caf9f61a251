#include "obj/animal/animal_installer.h"

#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/data/save_data_shop.h"

namespace vesk::obj::animal {

void animal_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("animal", logic::data::save_data::getInstance());
  groups.bind("animal_shop", logic::data::save_data_shop::getInstance());
}

}  // namespace vesk::obj::animal
