#pragma once
// A pet's slot on the normal character bar: in level-up mode it levels the pet by tap,
// hold and level-up-all through the pet manager and saves pets, the pet-level mission
// and the wallet when a hold ends; in skill mode it shows the skill overlay, greys while
// the pet is dead and fires the pet's skill on a tap under manual control.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_item.h"
#include "stages/ingame_abstract/game_ui/character_info_pet_part.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_item_pet : public character_info_item {
 public:
  static std::shared_ptr<character_info_item_pet> create(int in_pet_index,
                                                         std::weak_ptr<character_info_abstract> in_owner);

  bool reset() override;
  bool set_lv() override;
  bool level_up(bool in_need_show_notice, bool in_is_level_up_all) override;
  bool do_after_level_up() override;
  bool set_skill_remain_time(double in_remain, bool in_is_using_skill) override;
  bool refresh_level_up_cost() override;
  bool set_visible_mode_skill(bool in_visible) override;
  bool set_mode_skill() override;
  bool set_dead() override;
  bool set_revival() override;
  bool check_lock_toggle(bool in_is_force) override;
  bool refresh_lock() override;
  bool is_level_up_enable() const override;
  bool is_locking() const override;
  const character_info_pet_part& part() const { return part_; }

  void dispose() override;

 protected:
  character_info_item_pet(int in_pet_index, std::weak_ptr<character_info_abstract> in_owner);
  void init() override;
  void init_star() override;
  bool set_info() override;
  void on_click() override;

 private:
  character_info_pet_part part_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
