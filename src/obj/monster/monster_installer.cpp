#include "obj/monster/monster_installer.h"

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/monster/logic/data/save_data.h"
#include "obj/monster/logic/info/monster_info_manager.h"

namespace vesk::obj::monster {

void monster_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("monster", logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "monster", [] { logic::info::monster_info_manager::getInstance().reset(); });
}

}  // namespace vesk::obj::monster
