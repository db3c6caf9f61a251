#include "contents/soul_stone/soul_stone_installer.h"

#include "contents/soul_stone/logic/data/save_data.h"
#include "contents/soul_stone/logic/soul_stone_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"

namespace vesk::contents::soul_stone {

void soul_stone_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("soul_stone",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "soul_stone", [] { logic::soul_stone_info_manager::getInstance().reset(); });
}

}  // namespace vesk::contents::soul_stone
