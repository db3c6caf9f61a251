#include "obj/hero/hero_installer.h"

#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/hero/logic/data/save_data.h"

namespace vesk::obj::hero {

void hero_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("hero", logic::data::save_data::getInstance());
}

}  // namespace vesk::obj::hero
