#pragma once
// The arena tab of the PvP window: the player's score, rank, wins and losses, the season's
// attacks against their target, the PvP pet party and the heroine's portrait, the free
// entries with their countdown, the enter button (a free entry) or the direct-entry
// button (the price of product 28), the help button and the three list sub tabs. Pressing
// enter tests the fee and starts the arena's admission; every refusal on the way
// ("pvp_not_enable") makes the tab ready again. Owned by the PvP window.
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

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal {

namespace tab {
class tab_list;
}
namespace obj {
class btn_direct_enter;
class hero_setting;
namespace free_count {
class free_count;
}
}  // namespace obj

class pvp_select_pvp_normal : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int DUNGEON_INDEX = 34;
  static constexpr double WIDTH = 1140;
  static constexpr double HEIGHT = 550;
  static constexpr double SUB_X = 725;
  static constexpr double SUB_Y = 60;

  static std::shared_ptr<pvp_select_pvp_normal> create(int in_type,
                                                       const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  void show() override;
  void hide() override;
  bool refresh() override;
  bool set_info(const std::any& in_arg) override;
  void dispose() override;

  // A press on the enter or the direct-entry button.
  void on_enter();
  void on_help();
  bool refresh_btn_enter();

  bool did_click() const { return did_click_; }
  std::shared_ptr<::vesk::ui::common::part_abstract> sub_part(int in_type) const;
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_sub_part() const { return current_part_; }
  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_enter() const { return btn_enter_; }
  const std::shared_ptr<obj::btn_direct_enter>& btn_direct_enter() const { return btn_direct_enter_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_help() const { return btn_help_; }
  const std::shared_ptr<obj::hero_setting>& hero_setting() const { return hero_setting_; }
  const std::shared_ptr<obj::free_count::free_count>& free_count() const { return free_count_; }
  const std::shared_ptr<::vesk::contents::dungeon::api::party_panel>& party() const { return party_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_attack_desc() const { return txt_attack_desc_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }

  // The title's record and the attack line as markup (the arena's and the tower's title).
  static std::string title_text();
  static std::string attack_text();

 protected:
  using part_abstract::part_abstract;
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_select(int in_type);
  void refresh_title();
  void refresh_desc();
  void start();

  bool did_click_ = false;
  std::shared_ptr<tab::tab_list> tab_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> part_items_;
  std::shared_ptr<::vesk::ui::common::part_abstract> current_part_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_enter_;
  std::shared_ptr<obj::btn_direct_enter> btn_direct_enter_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_help_;
  std::shared_ptr<::vesk::contents::dungeon::api::party_panel> party_;
  std::shared_ptr<obj::hero_setting> hero_setting_;
  std::shared_ptr<obj::free_count::free_count> free_count_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line1_;
  std::shared_ptr<platform::image> img_line2_;
  std::shared_ptr<platform::image> img_tab_line_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_attack_desc_;
  platform::listener_handle tab_listener_;
  platform::listener_handle not_enable_listener_;
  platform::listener_handle my_info_listener_;
  platform::listener_handle cooltime_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal
