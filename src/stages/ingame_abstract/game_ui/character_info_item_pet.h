#pragma once
// A pet's slot on the normal character bar: in level-up mode it levels the pet by tap,
// hold and level-up-all through the pet manager and saves pets, the pet-level mission
// and the wallet when a hold ends; in skill mode it shows the skill overlay, greys while
// the pet is dead and fires the pet's skill on a tap under manual control.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_item.h"
#include "stages/ingame_abstract/game_ui/character_info_pet_slot.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_item_pet : public character_info_pet_slot<character_info_item> {
 public:
  static std::shared_ptr<character_info_item_pet> create(int in_pet_index,
                                                         std::weak_ptr<character_info_abstract> in_owner);

  bool reset() override;
  bool level_up(bool in_need_show_notice, bool in_is_level_up_all) override;
  bool do_after_level_up() override;
  bool refresh_level_up_cost() override;
  bool set_visible_mode_skill(bool in_visible) override;
  bool set_mode_skill() override;
  bool check_lock_toggle(bool in_is_force) override;
  bool refresh_lock() override;
  bool is_level_up_enable() const override;
  bool is_locking() const override;

  void dispose() override;

 protected:
  using character_info_pet_slot::character_info_pet_slot;
  // The slot, then both mode parts hidden: the bar's first mode decides which shows.
  void init() override;
  void on_click() override;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
