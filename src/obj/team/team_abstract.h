#pragma once
// One side of a battle (1 the player's, 2 the enemy's). It keeps the vector of its units
// in play and of every unit announced since the last reset, filled and emptied only from
// the registry's "unit_add" and "unit_remove"; updates its units each frame, scans its
// edges every second of real time, compacts the living vector every 10 s of battle time,
// keeps a dead stack, a reserve list (enemy side) and a cooltime set. What depends on
// the lists a side holds is a hook of the kinds. Owned by the battle's character scene.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::logic::ability {
class ability_stat_data;
}
namespace vesk::obj::unit {
class unit;
class unit_list;
namespace cooltime {
class cooltime;
}
namespace data {
class unit_reserve_data;
}
}  // namespace vesk::obj::unit

namespace vesk::obj::team {
namespace util {
class util_team_abstract;
class util_dead_index;
class util_reserve_data;
}  // namespace util
namespace data {
class unit_index_lv_data;
class team_unit_dist_data;
}  // namespace data

class team_abstract {
 public:
  using unit_ptr = std::shared_ptr<unit::unit>;
  static constexpr double FIND_MIN_INTERVAL_SEC = 1;
  static constexpr const char* EVENT_ALL_RESERVED_UNIT_LOADED = "all_reserved_unit_loaded";

  virtual ~team_abstract();
  team_abstract(const team_abstract&) = delete;
  team_abstract& operator=(const team_abstract&) = delete;

  // Hooks of the kinds; false or none in the base.
  virtual bool revival_momo() { return false; }
  virtual bool reset_buff_all() { return false; }
  virtual bool refresh_hp_gauge_pos() { return false; }
  virtual bool reset_unit_list() { return false; }
  virtual bool move(double in_distance) {
    (void)in_distance;
    return false;
  }
  virtual bool move_y(double in_distance) {
    (void)in_distance;
    return false;
  }
  virtual bool move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir) {
    (void)in_elapsed, (void)in_is_move_x, (void)in_is_move_y, (void)in_is_change_dir;
    return false;
  }
  virtual bool set_hurt(bool in_is_force) {
    (void)in_is_force;
    return false;
  }
  virtual bool set_skill_state(bool in_is_force) {
    (void)in_is_force;
    return false;
  }
  virtual bool set_idle() { return false; }
  virtual bool ani_attack_start() { return false; }
  virtual bool battle_start() { return false; }
  virtual bool update(double in_elapsed, bool in_need_update_cooltime);
  // The base refuses summoned field objects (3), big bosses (4) and their parts (5).
  virtual bool is_enable_add_dead_index(int in_unit_type, int in_unit_index);
  virtual bool make_reserved_hero(const unit::data::unit_reserve_data& in_record) {
    (void)in_record;
    return false;
  }
  virtual bool make_reserved_monster(const unit::data::unit_reserve_data& in_record) {
    (void)in_record;
    return false;
  }
  virtual bool make_reserved_pet(const unit::data::unit_reserve_data& in_record) {
    (void)in_record;
    return false;
  }
  virtual bool make_reserved_game_obj(const unit::data::unit_reserve_data& in_record) {
    (void)in_record;
    return false;
  }
  virtual bool make_reserved_monster_big(const unit::data::unit_reserve_data& in_record) {
    (void)in_record;
    return false;
  }
  virtual bool add_child_reserved_units() { return false; }
  virtual bool revival_all(bool in_is_show_notice) {
    (void)in_is_show_notice;
    return false;
  }
  virtual bool clear_items() { return false; }
  virtual bool remove_unit_in_list(const unit_ptr& in_unit) {
    (void)in_unit;
    return false;
  }
  virtual void dispose();
  virtual std::vector<unit_ptr> monster_big_obj_items() const { return {}; }
  virtual unit_ptr hero() const { return nullptr; }

  bool reset_unit_items();
  const std::vector<unit_ptr>& unit_items_alive() const { return unit_items_alive_; }
  const std::vector<unit_ptr>& unit_items_all() const { return unit_items_all_; }
  bool reset_before_start();
  int add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique);
  bool remove_cooltime(int in_type);
  bool reset_cooltime();
  bool update_cooltime(double in_elapsed, int in_type = -1);
  // Starts the side cooltime that belongs to an ability (cooldown of at least 1 s).
  bool check_add_ability_cooltime(const logic::ability::ability_stat_data* in_ability);
  bool find_min_dist_unit(double in_elapsed);
  std::shared_ptr<data::team_unit_dist_data> dist_data() const { return dist_data_; }
  unit_ptr unit_left() const;
  unit_ptr unit_right() const;
  bool hide_all();
  bool set_dir(int in_dir);
  bool reset_target();

  bool add_dead_index(int in_unit_type, int in_unit_index, int in_lv);
  bool reset_dead_index();
  bool remove_dead_index(int in_unit_type, int in_unit_index);
  std::shared_ptr<data::unit_index_lv_data> pop_dead_index();
  std::shared_ptr<data::unit_index_lv_data> get_last_dead_index() const;
  bool has_dead_unit() const;
  bool is_hero_dead() const;

  bool add_reserve_item(int in_unit_type, int in_unit_index, int in_lv, int in_reinforcement_lv, int in_transcedence_lv,
                        int in_star, std::any in_additional_info = {});
  bool loaded_reserve_item(int in_unit_type, int in_unit_index);
  bool make_reserved_item();
  bool reset_reserve_data();
  // The reserve records, or null without a reserve list.
  const std::vector<std::shared_ptr<unit::data::unit_reserve_data>>* unit_reserved_items() const;

  int get_alive_unit_count(bool in_include_dying, bool in_include_game_obj) const;
  unit_ptr get_alive_unit(bool in_include_dying, bool in_include_game_obj) const;
  bool remove_unit_for_revival_opponent(const unit_ptr& in_unit);

  util::util_team_abstract* util_team() const { return util_team_; }
  int team_index() const { return team_index_; }
  const std::string& tag() const { return tag_; }
  unit::cooltime::cooltime* cooltime() const { return cooltime_.get(); }

 protected:
  team_abstract(int in_team_index, std::string in_tag);
  // Builds the vectors, cooltime set and dead stack and starts listening. The kinds'
  // constructors call their own init (base first) after this base is built.
  virtual void init(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
                    const std::shared_ptr<platform::display_object_container>& in_layer_ground);
  void init_util_reserve_data();
  virtual int unit_count_for_log() const { return 0; }
  bool end_cooltime(int in_type, int in_id);
  bool remove_unit_in_list_internal(unit::unit_list* in_list, const unit_ptr& in_unit);

  std::vector<unit_ptr> unit_items_all_;
  util::util_team_abstract* util_team_ = nullptr;

 private:
  void on_unit_add(const unit_ptr& in_unit);
  void on_unit_remove(const unit_ptr& in_unit, bool in_is_dispose);
  bool is_foreign(const unit::unit* in_unit) const;
  void refresh_live_unit_vec();

  std::vector<unit_ptr> unit_items_alive_;
  std::unique_ptr<util::util_dead_index> util_dead_index_;
  std::unique_ptr<util::util_reserve_data> util_reserve_data_;
  std::shared_ptr<data::team_unit_dist_data> dist_data_;
  std::shared_ptr<unit::cooltime::cooltime> cooltime_;
  double total_time_for_find_min_ = 0;
  int team_index_ = -1;
  bool did_add_event_ = false;
  std::string tag_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::obj::team
