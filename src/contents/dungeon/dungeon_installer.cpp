#include "contents/dungeon/dungeon_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/data/save_data.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::dungeon {

void dungeon_installer::install() {
  using common_lib::popup::popup_enums;
  auto& factory = vesk::ui::popup::gpu::popup_factory::getInstance();
  factory.add_kind<ui::dungeon_select::dungeon_select>(popup_enums::POPUP_DUNGEON_SELECT);
  factory.add_kind<ui::dungeon_result::dungeon_result>(popup_enums::POPUP_DUNGEON_RESULT);
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("dungeon",
                                                                          logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "dungeon", [] { logic::dungeon_info_manager::getInstance().reset(); });
}

}  // namespace vesk::contents::dungeon
