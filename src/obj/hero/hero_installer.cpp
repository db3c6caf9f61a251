#include "obj/hero/hero_installer.h"

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"

namespace vesk::obj::hero {

void hero_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("hero", logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("hero", [] {
    logic::info::hero_info_manager::getInstance().reset();
    logic::hero_manager::getInstance().reset();
  });
}

}  // namespace vesk::obj::hero
