#pragma once
// What the PvP window's two match tabs (the arena, the PvP tower) share: the dungeon
// picture over its background, the sub tabs with their parts at the right, the title, the
// pet party of the tab's dungeon, the enter and help buttons, the global buffs of the
// dungeon on the first show, and the entry: the fee when one is free, else the price
// confirm. Every refusal on the way ("pvp_not_enable") makes the tab ready again. Each tab
// adds its own texts and buttons and asks for its match. Owned by the PvP window.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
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

namespace vesk::contents::pvp::ui::pvp_select::obj {

class dungeon_tab : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double WIDTH = 1140;
  static constexpr double HEIGHT = 550;
  static constexpr double SUB_X = 725;
  static constexpr double SUB_Y = 60;
  // Where the enter button stands.
  static constexpr double ENTER_X = 470;
  static constexpr double ENTER_Y = 440;
  // The window the help button shows: the PvP help.
  static constexpr unsigned HELP_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PVP_HELP;

  void init_etc() override;
  bool refresh() override;
  void dispose() override;
  // A press on the enter button.
  void on_enter();
  // A press on the help button: the click, then the window's join of the tab's help button.
  void on_help();
  // The name the window joins the help button of the tab of that type by.
  static const char* help_join(int in_type);
  // The name the window joins the party box's change button (and its slots) of the tab of that
  // type by.
  static const char* party_join(int in_type);

  bool did_click() const { return did_click_; }
  // The stage its enter button leads to.
  int dungeon_index() const { return dungeon_index_; }
  std::shared_ptr<::vesk::ui::common::part_abstract> sub_part(int in_type) const;
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_sub_part() const { return current_part_; }
  const std::shared_ptr<sub_tab_list>& tabs() const { return tab_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_enter() const { return btn_enter_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_help() const { return btn_help_; }
  const std::shared_ptr<::vesk::contents::dungeon::api::party_panel>& party() const { return party_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }

 protected:
  // in_fee_on_confirm: the confirmed price is taken again before the match is asked for.
  dungeon_tab(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, int in_dungeon_index,
              sub_tab_list::captions in_tabs, bool in_fee_on_confirm);
  // The background, the sub tabs, the lines, the picture and the title.
  void init_top();
  void init_party();
  void init_enter_btn(const std::string& in_text, const std::function<void()>& in_press);
  void init_help_btn();
  // The sub tab parts, placed and hidden.
  void add_parts(std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> in_parts);
  // The first sub tab unless one is shown.
  void select_first();
  bool add_event() override;
  bool remove_event() override;
  // Asks the tab's server for the match.
  virtual void ask_match() = 0;

  int dungeon_index_;
  bool did_click_ = false;
  std::shared_ptr<sub_tab_list> tab_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_enter_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_help_;
  std::shared_ptr<::vesk::contents::dungeon::api::party_panel> party_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;

 private:
  void on_select(int in_type);
  void start();

  sub_tab_list::captions tabs_;
  bool fee_on_confirm_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> part_items_;
  std::shared_ptr<::vesk::ui::common::part_abstract> current_part_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line1_;
  std::shared_ptr<platform::image> img_line2_;
  std::shared_ptr<platform::image> img_tab_line_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  platform::listener_handle tab_listener_;
  platform::listener_handle not_enable_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
