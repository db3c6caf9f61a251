#include "contents/guide/guide_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/guide/ui/guide.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::guide {

void guide_installer::install() {
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::guide>(common_lib::popup::popup_enums::POPUP_GUIDE);
}

}  // namespace vesk::contents::guide
