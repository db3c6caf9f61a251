#include "contents/artifact/artifact_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/artifact/logic/data/save_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/artifact/ui/artifact_home/artifact_home.h"
#include "contents/artifact/ui/artifact_reset_confirm/artifact_reset_confirm.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::artifact {

void artifact_installer::install() {
  using ::vesk::common_lib::popup::popup_enums;
  auto& kinds = ::vesk::ui::popup::gpu::popup_factory::getInstance();
  kinds.add_kind<ui::artifact_home::artifact_home>(popup_enums::POPUP_ARTIFACT_HOME);
  kinds.add_kind<ui::artifact_reset_confirm::artifact_reset_confirm>(popup_enums::POPUP_ARTIFACT_RESET_CONFIRM);
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("artifact",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "artifact", [] { logic::info::artifact_info_manager::getInstance().reset(); });
}

}  // namespace vesk::contents::artifact
