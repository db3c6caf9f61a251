#include "contents/artifact/artifact_installer.h"

#include "contents/artifact/logic/data/save_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"

namespace vesk::contents::artifact {

void artifact_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("artifact",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "artifact", [] { logic::info::artifact_info_manager::getInstance().reset(); });
}

}  // namespace vesk::contents::artifact
