#pragma once
// A pet on the battle field or on a screen: a unit of type 1 built from its
// pet_make_data and its row of the pet table. Player pets (and the PvP opponent's)
// fight with the owned record's stats; other enemy pets with the row's level formula.
// Its one skill cools down on cooltime type 1 and fires by itself or from the HUD
// portrait; the countdown goes to the HUD as "pet_skill_remain_time".
#include <memory>

#include "obj/pet/logic/data/pet_make_data.h"
#include "obj/unit/unit_kind.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::pet::logic::data {
class pet_data;
}

namespace vesk::obj::pet::ui {

class pet : public ::vesk::obj::unit::unit_kind {
 public:
  // Seconds a refused skill start waits before it is tried again.
  static constexpr double SKILL_RETRY_SEC = 2;
  static constexpr double MODEL_FPS = 24;

  explicit pet(logic::data::pet_make_data in_make_data);

  bool reset() override;
  bool set_skill_state(bool in_is_force = false) override;
  bool check_use_skill() override;
  bool use_skill() override;
  bool revival(double in_hp_ratio, bool in_is_show_notice) override;
  bool show_hp_gauge() override;
  void dispose() override;

  bool is_skill_auto() const override;
  int unit_type() const override { return 1; }
  const logic::data::pet_make_data* make_data() const { return make_data_.get(); }
  // The first skill cooltime after a reset (seconds; below 1 none is started).
  double first_skill_cooltime() const;

 protected:
  bool init() override;
  void init_brain(const std::string& in_name, int in_name_sub_type) override;
  void init_hp_gauge() override;
  bool cooltime_end(int in_type, int in_id) override;
  bool cooltime_1sec_passed(int in_type, int in_remain_sec) override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;

  // Fires the current skill through the unit's skill call (the skill service).
  virtual bool fire_skill() { return unit::use_skill(); }
  bool reset_stat();
  // Rebuilds the sub-equipment companions from the owned record's set of this stage.
  bool refresh_equipment();
  bool dispatch_skill_remain_time(double in_time, bool in_is_using_skill) const;
  std::shared_ptr<logic::data::pet_data> row() const;

 private:
  bool reset_stat_using_info(bool in_is_enemy);
  bool reset_stat_using_table();

  std::unique_ptr<logic::data::pet_make_data> make_data_;
  platform::listener_handle equip_listener_;
};

}  // namespace vesk::obj::pet::ui
