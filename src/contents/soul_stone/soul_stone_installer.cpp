#include "contents/soul_stone/soul_stone_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/soul_stone/logic/data/save_data.h"
#include "contents/soul_stone/logic/soul_stone_info_manager.h"
#include "contents/soul_stone/ui/detail/soul_stone_detail.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::soul_stone {

void soul_stone_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("soul_stone",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "soul_stone", [] { logic::soul_stone_info_manager::getInstance().reset(); });
  ::vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::detail::soul_stone_detail>(
      ::vesk::common_lib::popup::popup_enums::POPUP_SOUL_STONE_DETAIL);
}

}  // namespace vesk::contents::soul_stone
