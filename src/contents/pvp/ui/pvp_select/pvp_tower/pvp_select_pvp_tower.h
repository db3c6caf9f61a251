#pragma once
// The PvP tower tab of the PvP window, built with the window but offered by no button: the
// arena's title and record, the pet party of dungeon 35, the enter button, the help button
// and two sub tabs without lists. An entry would be an arena match (the tower's
// connection passes every request to the arena's). Owned by the PvP window.
#include <any>
#include <map>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::dungeon::api {
class party_panel;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_tower {

namespace tab {
class tab_list;
}

class pvp_select_pvp_tower : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int DUNGEON_INDEX = 35;
  static std::shared_ptr<pvp_select_pvp_tower> create(int in_type,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  void show() override;
  bool refresh() override;
  bool set_info(const std::any& in_arg) override;
  void dispose() override;
  void on_enter();
  bool did_click() const { return did_click_; }
  const std::shared_ptr<::vesk::contents::dungeon::api::party_panel>& party() const { return party_; }
  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_enter() const { return btn_enter_; }
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_sub_part() const { return current_part_; }

 protected:
  using part_abstract::part_abstract;
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_select(int in_type);
  void start();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line1_;
  std::shared_ptr<platform::image> img_line2_;
  std::shared_ptr<platform::image> img_tab_line_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_enter_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_help_;
  std::shared_ptr<::vesk::contents::dungeon::api::party_panel> party_;
  std::shared_ptr<tab::tab_list> tab_;
  // No sub tab has a part: the map stays empty.
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> part_items_;
  std::shared_ptr<::vesk::ui::common::part_abstract> current_part_;
  bool did_click_ = false;
  platform::listener_handle tab_listener_;
  platform::listener_handle not_enable_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_tower
