#pragma once
// A popup kind's descriptor, registered by its window's own source (VESK_POPUP_WINDOW in
// popup_kind_registry.h): every fact of the kind in one place. Its id and constant, the maker
// of its window, its display layer, the window's own atlas (file and folder under "images/";
// empty: none; from the application's own images rather than the downloaded content when
// atlas_use_base_url), the base options of its class (backdrop, fade, backdrop alpha), and
// the popup manager's rules for it: whether the back key closes it, whether it holds a paused
// battle while it shows and whether it is one of the PvP information windows.
#include <memory>
#include <string_view>

namespace vesk::ui::popup::gpu {

class popup;

// Makes a new window of the kind (the kind's id); attached to nothing yet.
using popup_maker = std::shared_ptr<popup> (*)(int in_kind);

// Whether a shown window of the kind goes on the popup manager's back-key stack, so that
// the back key closes it.
enum class popup_back_key {
  stacked,     // always, whatever the caller asks
  never,       // never (the currency bar, the toasts, the story comic, the notices the player must answer)
  when_asked,  // only when the caller asks for it (the confirm box)
};

struct popup_kind_info {
  unsigned id = 0;
  std::string_view constant = {};
  popup_maker make = nullptr;
  unsigned layer = 1;
  std::string_view atlas_file = {};
  std::string_view atlas_folder = {};
  bool atlas_use_base_url = false;
  bool need_bg = true;
  bool use_tween = true;
  double bg_alpha = 0.8;
  popup_back_key back_key = popup_back_key::stacked;
  // A visible window of the kind counts for popup_manager::is_show_anyting, which holds a
  // paused battle; the currency bar, the story comic, the toasts and the sleep screen do not.
  bool holds_pause = true;
  // A window of the player's PvP information (what PvP opponents see: the PvP party's skills
  // and heroines, a dungeon party's pets, a pet's card): popup_manager::showing_pvp_info_popup_count
  // counts it while it shows, and a changed PvP information waits for the last of them to
  // close before it is uploaded.
  bool pvp_info = false;
};

}  // namespace vesk::ui::popup::gpu
