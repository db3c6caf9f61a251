#pragma once
// The heroine's slot on the normal character bar: always in level-up mode (her skills
// are on the skill bar), levelled by tap, hold and level-up-all through the heroine
// manager, saved with her and the wallet when a hold ends; it never animates.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_item.h"

namespace vesk::obj::hero::logic::info {
class hero_info;
}

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_item_hero : public character_info_item {
 public:
  static std::shared_ptr<character_info_item_hero> create(std::weak_ptr<character_info_abstract> in_owner);

  bool set_lv() override;
  bool level_up(bool in_need_show_notice, bool in_is_level_up_all) override;
  bool do_after_level_up() override;
  bool refresh_level_up_cost() override;
  bool set_mode(int in_mode, bool in_is_animate) override;
  bool check_lock_toggle(bool in_is_force) override;
  bool refresh_lock() override;
  int mode() const override { return 1; }
  bool is_level_up_enable() const override;
  bool is_locking() const override;
  // The heroine's record once set_info found it.
  obj::hero::logic::info::hero_info* info() const;

  void dispose() override;

 protected:
  explicit character_info_item_hero(std::weak_ptr<character_info_abstract> in_owner);
  bool set_info() override;
  void on_click() override;

 private:
  bool has_info_ = false;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
