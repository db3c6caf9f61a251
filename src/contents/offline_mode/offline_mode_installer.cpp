#include "contents/offline_mode/offline_mode_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/offline_mode/ui/offline_mode_result.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::offline_mode {

void offline_mode_installer::install() {
  using common_lib::popup::popup_enums;
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::offline_mode_result>(
      popup_enums::POPUP_OFFLINE_MODE_RESULT);
}

}  // namespace vesk::contents::offline_mode
