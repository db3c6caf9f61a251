#pragma once
// The base of every list that owns the battle units of one kind on one side. It keeps
// the units in creation order with their list ids (counted from the list's first id,
// restarted at every clear), fans commands out to them, finds and counts them, puts
// reserved units on the display one per 10 ms, revives them, takes over a dead unit of
// the other side and disposes them. Sends no events of its own: it tells the rest of
// the game through battle_manager. Owned by its side (or a lobby scene).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::obj::unit {

class unit;

class unit_list : public platform::event_dispatcher {
 public:
  using unit_ptr = std::shared_ptr<unit>;

  unit_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
            std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team, int in_item_default_id);
  ~unit_list() override;

  // Fan-out commands: false for a missing or empty list, else true.
  bool reset();
  bool move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir);
  bool set_dir(double in_dir);
  bool set_fps(double in_fps);
  bool battle_start();
  bool reset_target();
  bool set_idle();
  bool set_hurt(bool in_is_force);
  bool set_skill_state(bool in_is_force);
  bool ani_attack_start();
  bool start_move();
  bool show_hp_gauge();
  bool berserker_mode_end();
  bool reset_buff();
  bool reset_buff_all();
  bool refresh_hp_gauge_pos();
  bool check_use_skill();
  bool show_bubble(int in_type);
  bool hide_all();
  bool move(double in_distance);
  bool move_y(double in_distance);
  bool set_pos_x(double in_x);

  // Updates the visible, initialised units and closes the gaps left by removals.
  bool update(double in_elapsed, bool in_need_update_cooltime);

  int unit_count() const;
  const std::vector<unit_ptr>& data() const { return items_; }
  int team() const { return team_; }
  bool is_battle_enabled() const { return is_battle_enabled_; }
  void set_is_battle_enabled(bool in_v) { is_battle_enabled_ = in_v; }
  int item_last_id() const { return item_last_id_; }
  int item_default_id() const { return item_default_id_; }
  int get_unit_count_using_maker_id(int in_maker_id) const;
  unit_ptr get_unit_using_list_index(int in_position) const;
  // With in_is_remove the unit leaves the vector without event or disposal.
  unit_ptr get_unit_using_index(int in_index, bool in_is_remove, bool in_is_only_dead);
  unit_ptr get_unit_using_id(int in_id) const;
  unit_ptr get_unit_using_skill_index(int in_skill_index) const;
  int get_same_unit_count(int in_index, int in_maker_id) const;

  bool remove_item(const unit_ptr& in_unit);
  bool remove_item_using_index_and_maker_id(int in_index, int in_maker_id, bool in_need_effect);
  virtual bool clear_items(bool in_is_set_null);
  virtual void clear();

  bool add_child_reserved_units();
  bool revival_all(bool in_is_show_notice);
  bool revival_unit(const unit_ptr& in_unit, bool in_is_show_notice);
  bool revival_opponent(const unit_ptr& in_unit);
  // Brings the dead unit of the index back where it lies; a list kind that can make the
  // unit anew when none is left (the enemy pets) does so. False when nothing was revived.
  virtual bool revival_using_index(int in_index, int in_lv);

  // Gives a unit made for this list its next id and side, pushes it, announces it with
  // "unit_add" and, when asked, puts it on its layer (or among the waiting units). The
  // list kinds make their own units in make_item; this takes a unit made elsewhere, as
  // the tests' fixtures hand them in.
  bool add_made_unit(const unit_ptr& in_unit, bool in_is_add_child);

  // Units still waiting to be put on a layer.
  const std::vector<unit_ptr>& not_add_child_units() const { return not_add_child_units_; }

 protected:
  virtual void init();
  virtual void onLoadedUnit(const platform::common_event& in_event) { (void)in_event; }
  virtual bool revival_internal(const unit_ptr& in_unit) {
    (void)in_unit;
    return false;
  }

  // The next list id (the kinds give it to the unit they make).
  int next_id() { return ++item_last_id_; }
  bool push_item(const unit_ptr& in_unit, int in_index = -1);
  bool add_child(const unit_ptr& in_unit);
  bool add_not_add_child_unit(const unit_ptr& in_unit);
  bool loaded_reserve_item(int in_unit_type, int in_unit_index);
  // Listens to the unit's "loaded" until it is disposed by the list.
  void listen_loaded(const unit_ptr& in_unit);
  // Stops hearing the unit's "loaded" (a finished unit's later "loaded" is not the list's).
  void unlisten_loaded(const unit* in_unit);
  // A loaded unit with an agro ability draws the aim of the other side, which looks for
  // its targets again.
  void retarget_other_side_for_agro(const unit& in_loaded) const;

  std::vector<unit_ptr> items_;
  std::shared_ptr<platform::display_object_container> layer_sky_;
  std::shared_ptr<platform::display_object_container> layer_ground_;
  int team_;
  int item_last_id_;
  bool is_battle_enabled_ = true;

 private:
  bool for_each_unit(const std::function<void(unit&)>& in_fn);
  void dispose_unit(const unit_ptr& in_unit);

  std::vector<unit_ptr> not_add_child_units_;
  int item_default_id_;
  std::shared_ptr<logic::util::timeout_obj> timeout_obj_;
  bool has_vectors_ = false;
  std::vector<std::pair<const unit*, platform::listener_handle>> loaded_listeners_;
};

}  // namespace vesk::obj::unit
