#pragma once
// The arena tab of the PvP window: besides the match tab's frame, the player's score,
// rank, wins and losses, the season's attacks against their target, the heroine's
// portrait, the free entries with their countdown, the enter button (a free entry) or the
// direct-entry button (the price of product 28) and the three list sub tabs. Owned by the
// PvP window.
#include <any>
#include <memory>
#include <string>

#include "contents/pvp/ui/pvp_select/obj/dungeon_tab.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal {

namespace obj {
class btn_direct_enter;
class hero_setting;
namespace free_count {
class free_count;
}
}  // namespace obj

class pvp_select_pvp_normal : public ::vesk::contents::pvp::ui::pvp_select::obj::dungeon_tab {
 public:
  static std::shared_ptr<pvp_select_pvp_normal> create(int in_type,
                                                       const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void show() override;
  void hide() override;
  bool set_info(const std::any& in_arg) override;
  void dispose() override;
  bool refresh_btn_enter();

  const std::shared_ptr<obj::btn_direct_enter>& btn_direct_enter() const { return btn_direct_enter_; }
  const std::shared_ptr<obj::hero_setting>& hero_setting() const { return hero_setting_; }
  const std::shared_ptr<obj::free_count::free_count>& free_count() const { return free_count_; }
  const std::shared_ptr<platform::text_field>& txt_attack_desc() const { return txt_attack_desc_; }

  // The title's record and the attack line as markup (the arena's and the tower's title).
  static std::string title_text();
  static std::string attack_text();

 protected:
  pvp_select_pvp_normal(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void ask_match() override;

 private:
  void refresh_title();
  void refresh_desc();

  std::shared_ptr<obj::btn_direct_enter> btn_direct_enter_;
  std::shared_ptr<obj::hero_setting> hero_setting_;
  std::shared_ptr<obj::free_count::free_count> free_count_;
  std::shared_ptr<platform::text_field> txt_attack_desc_;
  platform::listener_handle my_info_listener_;
  platform::listener_handle cooltime_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal
