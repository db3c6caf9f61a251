#include "obj/monster/monster_installer.h"

#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/monster/logic/data/save_data.h"

namespace vesk::obj::monster {

void monster_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("monster", logic::data::save_data::getInstance());
}

}  // namespace vesk::obj::monster
