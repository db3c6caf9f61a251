#include "contents/berry/berry_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/berry/logic/berry_info_manager.h"
#include "contents/berry/logic/data/save_data.h"
#include "contents/berry/ui/berry_brief/berry_brief.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::berry {

void berry_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("berry",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "berry", [] { logic::berry_info_manager::getInstance().reset(); });
  ::vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::berry_brief::berry_brief>(
      ::vesk::common_lib::popup::popup_enums::POPUP_BERRY_BRIEF);
}

}  // namespace vesk::contents::berry
