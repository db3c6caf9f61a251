#pragma once
// A popup kind's descriptor, registered by its window's own source (VESK_POPUP_WINDOW in
// popup_kind_registry.h): id, constant, display layer, the window's own atlas (file and
// folder under "images/"; empty: none; from the application's own images rather than the
// downloaded content when atlas_use_base_url) and the base options of its class (backdrop,
// fade, backdrop alpha).
#include <string_view>

namespace vesk::ui::popup::gpu {

struct popup_kind_info {
  unsigned id = 0;
  std::string_view constant;
  unsigned layer = 1;
  std::string_view atlas_file;
  std::string_view atlas_folder;
  bool atlas_use_base_url = false;
  bool need_bg = true;
  bool use_tween = true;
  double bg_alpha = 0.8;
};

}  // namespace vesk::ui::popup::gpu
