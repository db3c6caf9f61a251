#pragma once
// The logic half of a unit: its state machine with eighteen numbered slots, cooltime
// set, attack object, runtime record, stats and ability container. It decides which
// state changes are accepted, runs the current state once per frame and passes every
// cooltime end and whole-second tick on (the unit listens on the brain). Owned by its
// unit, whose lifetime it never outlives; unit kinds derive to replace state slots.
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::ability {
class ability_container;
class ability_stat_data;
}  // namespace vesk::logic::ability

namespace vesk::common_lib::state {
class state;
class state_helper;
}  // namespace vesk::common_lib::state

namespace vesk::obj::unit {
class unit;
namespace attack {
class unit_attack_abstract;
}
namespace data {
class unit_data;
}
namespace stat {
class unit_stat;
}
namespace cooltime {
class cooltime;
}
namespace util {
using ::vesk::logic::ability::ability_container;
using ::vesk::logic::ability::ability_stat_data;
}  // namespace util
}  // namespace vesk::obj::unit

namespace vesk::obj::unit::state {

class brain_abstract : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_COOLTIME_END = "event_cooltime_end";
  static constexpr const char* EVENT_COOLTIME_1SEC_PASSED = "event_cooltime_1sec_passed";

  brain_abstract(unit* in_owner, std::string in_name, int in_name_sub_type, int in_team);
  ~brain_abstract() override;

  // Builds, in this order: the state machine, the slots 0 to 17 (make_state), the
  // ability container, the attack object, the record, the cooltime set (listened to at
  // once) and the stats. The unit calls it right after construction, so that a derived
  // make_state is the one used.
  void init();

  // --- state machine ---
  // in_check_current_state: the state object that must be current (null: no check).
  bool change_state(int in_type, const void* in_check_current_state = nullptr);
  std::shared_ptr<common_lib::state::state> get_state(int in_type) const;
  bool update_state_machine(double in_elapsed);
  bool update(double in_elapsed, bool in_need_update_cooltime);
  std::shared_ptr<common_lib::state::state> current_state() const;
  int current_state_type() const;
  bool is_action_enable_state() const;
  bool is_dead_ani_state() const { return current_state_type() == 2; }
  bool is_moving_state() const { return current_state_type() == 5; }
  bool is_skill_use_state() const { return current_state_type() == 6; }
  bool is_hurt_state() const { return current_state_type() == 9; }
  bool is_flat_move_state() const { return current_state_type() == 11; }
  bool is_tornado_attack_state() const { return current_state_type() == 17; }
  virtual bool set_skill_state(unit* in_unit, int in_skill_index);

  // --- cooltimes ---
  int add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_is_reset_force);
  bool is_exist_cooltime(int in_type) const;
  bool remove_cooltime(int in_type);
  bool reset_cooltime();
  bool reset_buff_cooltime();
  bool update_cooltime(double in_elapsed, int in_type = -1);
  bool update_cooltime_buff(double in_elapsed);
  double get_remain_cooltime(int in_type) const;
  double skill_remain_cooltime() const;
  bool add_attack_cooltime();
  bool check_add_ability_cooltime(const util::ability_stat_data* in_ability);

  // --- hp and record ---
  bool reset_hp();
  bool add_hp(double in_value);
  bool sub_hp(double in_value);
  bool dead();
  double hp() const;
  double max_hp() const;
  bool is_dead() const;
  bool is_max_hp() const;
  bool set_rect(double in_width, double in_height);
  bool reset_target();
  bool set_target_id(int in_id);
  bool check_has_teleport();
  bool add_deal(double in_value);
  double total_deal() const;

  data::unit_data* data() const { return data_.get(); }
  stat::unit_stat* stat() const { return stat_.get(); }
  util::ability_container* ability_data() const { return ability_data_.get(); }
  attack::unit_attack_abstract* unit_attack() const { return unit_attack_.get(); }
  obj::unit::cooltime::cooltime* cooltime() const { return cooltime_.get(); }
  std::string name() const;
  int name_sub_type() const;
  double home_x() const;
  double home_y() const;
  double move_vel() const;
  int skill_index() const;
  double skill_ratio() const;
  double skill_prob() const;
  double skill_duration() const;
  int skill_target_type() const;
  bool is_critical() const;
  unit* owner() const { return owner_; }
  int team() const { return team_; }

  bool clear();

 protected:
  // The state of a slot; null leaves the slot empty.
  virtual std::shared_ptr<common_lib::state::state> make_state(int in_type, int in_team);
  // The unit's attack object (null for kinds without an attack).
  virtual std::shared_ptr<attack::unit_attack_abstract> make_unit_attack();

 private:
  unit* owner_;
  std::string name_;
  int name_sub_type_;
  int team_;
  std::unique_ptr<common_lib::state::state_helper> state_helper_;
  std::unique_ptr<util::ability_container> ability_data_;
  std::shared_ptr<attack::unit_attack_abstract> unit_attack_;
  std::unique_ptr<data::unit_data> data_;
  std::shared_ptr<obj::unit::cooltime::cooltime> cooltime_;
  std::unique_ptr<stat::unit_stat> stat_;
  platform::listener_handle cooltime_end_listener_;
  platform::listener_handle cooltime_tick_listener_;
};

}  // namespace vesk::obj::unit::state
