#pragma once
// The enemy side of a battle (team 2): monsters, pets and field objects in their lists,
// at most one big boss, and in PvP the opponent's heroine. Each wave enters through the
// spawn queue: the side builds the reserved units hidden, shows them, and the queue
// reports when the last one has loaded. Side-wide commands go to the lists, the big
// boss and the heroine. Owned by the battle's character scene; registered in
// battle_manager with its three lists until dispose().
#include "obj/team/team_abstract.h"

namespace vesk::obj::team {

class enemy_team : public team_abstract {
 public:
  static constexpr int TUTORIAL_STAGE_2000_CLEAR = 48;

  enemy_team(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
             const std::shared_ptr<platform::display_object_container>& in_layer_ground);
  ~enemy_team() override;

  bool make_reserved_hero(const unit::data::unit_reserve_data& in_record) override;
  bool make_reserved_monster(const unit::data::unit_reserve_data& in_record) override;
  bool make_reserved_pet(const unit::data::unit_reserve_data& in_record) override;
  bool make_reserved_game_obj(const unit::data::unit_reserve_data& in_record) override;
  bool make_reserved_monster_big(const unit::data::unit_reserve_data& in_record) override;
  bool add_child_reserved_units() override;

  bool reset_unit_list() override;
  bool battle_start() override;
  bool set_hurt(bool in_is_force) override;
  bool set_skill_state(bool in_is_force) override;
  bool ani_attack_start() override;
  bool set_idle() override;
  bool refresh_hp_gauge_pos() override;
  bool move(double in_distance) override;
  bool move_y(double in_distance) override;
  bool update(double in_elapsed, bool in_need_update_cooltime) override;
  bool revival_momo() override;
  bool is_enable_add_dead_index(int in_unit_type, int in_unit_index) override;
  bool clear_items() override;
  bool remove_unit_in_list(const unit_ptr& in_unit) override;
  void dispose() override;
  std::vector<unit_ptr> monster_big_obj_items() const override;
  unit_ptr hero() const override { return hero_; }

  unit_ptr get_boss() const;
  const std::shared_ptr<unit::unit_list>& monster_list() const { return monster_list_; }
  const std::shared_ptr<unit::unit_list>& pet_list() const { return pet_list_; }
  const std::shared_ptr<unit::unit_list>& game_obj_list() const { return game_obj_list_; }
  const unit_ptr& monster_big() const { return monster_big_; }
  int unit_count_for_log() const override;

 protected:
  void init(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
            const std::shared_ptr<platform::display_object_container>& in_layer_ground) override;

 private:
  bool remove_hero();
  bool remove_monster_big();
  template <class F>
  bool for_lists(F in_fn) const;

  unit_ptr hero_;
  std::shared_ptr<unit::unit_list> monster_list_;
  std::shared_ptr<unit::unit_list> pet_list_;
  std::shared_ptr<unit::unit_list> game_obj_list_;
  unit_ptr monster_big_;
  std::shared_ptr<platform::display_object_container> layer_ground_;
  platform::listener_handle monster_big_loaded_listener_;
};

}  // namespace vesk::obj::team
