#pragma once
// The PvP window (popup kind 125): a frame with its title, a close button and a tab bar
// over four parts: the arena, the PvP tower (built but never offered: no button leads to
// it), the PvP shop and the reset items. Opened without an argument it shows the arena; an
// int argument names the tab. Made on show, disposed after hiding.
#include <any>
#include <map>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pvp::ui::pvp_select {

namespace tab {
class tab_list;
}
namespace pvp_normal {
class pvp_select_pvp_normal;
}

class pvp_select : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 1170;
  static constexpr double HEIGHT = 690;
  static constexpr double PART_X = 15;
  static constexpr double PART_Y = 128;

  pvp_select(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();

  std::shared_ptr<::vesk::ui::common::part_abstract> part(int in_type) const;
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_part() const { return current_part_; }
  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void on_select(int in_type);
  // The arena tab's help button, which opens the PvP help.
  void join_help_openers();
  // The arena tab's buttons that open windows: the heroine's portrait.
  void join_arena_openers(const std::shared_ptr<pvp_normal::pvp_select_pvp_normal>& in_arena);
  // The blood-tear tabs' balances (the shop's and the reset items'), which open the blood tears'
  // detail.
  void join_blood_tear_openers();
  // The reset items' buttons that open windows: the pet reset's two slots (the trade pet list),
  // the equipment resets' and the ring-sniper choice's buy buttons. The random ring sniper's
  // buy button draws and shows its ring or a refusal, no window of its own.
  void join_reset_openers();

  std::shared_ptr<tab::tab_list> tab_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> part_items_;
  std::shared_ptr<::vesk::ui::common::part_abstract> current_part_;
  int temp_tab_ = -1;
  std::shared_ptr<platform::image> img_tab_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_close_;
  platform::listener_handle tab_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select
