#pragma once
// Opens the arena help (popup 129) with no argument: what the help buttons of the
// arena and PvP tower tabs call.
#include "common_lib/popup/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::pvp::api {

inline bool show_pvp_help() {
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_PVP_HELP);
}

}  // namespace vesk::contents::pvp::api
