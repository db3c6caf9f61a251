#pragma once
// The player's side (1): the heroine (when the stage uses her) and the lists of pets,
// summoned monsters, field objects and animals. Registers the heroine and three lists
// with battle_manager, passes side-wide commands on to them, updates the animals after
// its other units and admits only the heroine and pets to its dead stack.
#include <vector>

#include "obj/team/team_abstract.h"

namespace vesk::obj::team {

class my_team : public team_abstract {
 public:
  my_team(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
          const std::shared_ptr<platform::display_object_container>& in_layer_ground);
  ~my_team() override;

  unit_ptr hero() const override { return hero_; }
  std::shared_ptr<unit::unit_list> pet_list() const;
  const std::shared_ptr<unit::unit_list>& monster_list() const { return monster_list_; }
  const std::shared_ptr<unit::unit_list>& game_obj_list() const { return game_obj_list_; }
  const std::shared_ptr<unit::unit_list>& animal_list() const { return animal_list_; }
  bool refresh_animal();
  // Replaces the side's heroine by a given fighter (a stage's scripted figure, a test's
  // fighter): registered, on the ground layer and announced.
  bool set_hero(const unit_ptr& in_hero);

  bool revival_momo() override;
  bool reset_buff_all() override;
  bool move(double in_distance) override;
  bool move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir) override;
  bool set_hurt(bool in_is_force) override;
  bool set_skill_state(bool in_is_force) override;
  bool set_idle() override;
  bool ani_attack_start() override;
  bool battle_start() override;
  bool update(double in_elapsed, bool in_need_update_cooltime) override;
  bool is_enable_add_dead_index(int in_unit_type, int in_unit_index) override;
  bool revival_all(bool in_is_show_notice) override;
  bool remove_unit_in_list(const unit_ptr& in_unit) override;
  void dispose() override;

 protected:
  void init(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
            const std::shared_ptr<platform::display_object_container>& in_layer_ground) override;
  int unit_count_for_log() const override;

 private:
  // The pet, field-object and monster lists (and the animals when asked), in that order.
  std::vector<unit::unit_list*> lists(bool in_with_animals) const;
  // The heroine from her record when the stage uses her (none without a record).
  bool make_hero();

  unit_ptr hero_;
  std::shared_ptr<platform::display_object_container> layer_ground_;
  std::shared_ptr<unit::unit_list> pet_list_;  // a my_pet_list
  std::shared_ptr<unit::unit_list> monster_list_;
  std::shared_ptr<unit::unit_list> game_obj_list_;
  std::shared_ptr<unit::unit_list> animal_list_;  // a my_animal_list
};

}  // namespace vesk::obj::team
