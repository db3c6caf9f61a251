#include "contents/berry/berry_installer.h"

#include "contents/berry/logic/berry_info_manager.h"
#include "contents/berry/logic/data/save_data.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"

namespace vesk::contents::berry {

void berry_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("berry",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "berry", [] { logic::berry_info_manager::getInstance().reset(); });
}

}  // namespace vesk::contents::berry
