#pragma once
// One heroine's saved progress: level, reinforcement level, the level cap from the
// rebirth record, the level-up lock, berry ratios, the worn costume, and a cache of the
// stats and abilities last built for one equipment set (-999: stale).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::info {
class unit_berry_info;
class unit_styling_info;
}  // namespace vesk::obj::unit::info
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::hero::logic::info {

class hero_info {
 public:
  static constexpr const char* KEY_LV = "l";
  static constexpr const char* KEY_REINFORCEMENT_LV = "r_l";
  static constexpr const char* KEY_LEVEL_UP_LOCK = "lv_l";
  static constexpr const char* KEY_BERRY = "b_i";
  static constexpr const char* KEY_STYLING = "st_i";
  static constexpr int LV_MAX_BASE = 100;
  static constexpr int LV_MAX_BALANCING_TEST = 4000;
  static constexpr int STALE_SET = -999;

  hero_info();
  ~hero_info();
  hero_info(const hero_info&) = delete;
  hero_info& operator=(const hero_info&) = delete;

  nlohmann::json save() const;
  // False for a missing (null) object; stored levels are taken as they are.
  bool load(const nlohmann::json* in_obj);

  // in_tutorial_rule false builds the real figure even while a battle tutorial (1, 31)
  // fights at level 1 with nothing worn (the lobby's damage figure).
  bool refresh_stat(bool in_is_force, int32_t in_dungeon_index, int32_t in_team, int32_t in_set_index,
                    bool in_tutorial_rule = true);
  bool reset_did_refresh_stat();
  bool add_berry(int32_t in_type, double in_value);
  // Login repair: reinforcement above the cap is reset with refund; berry caps.
  bool check_exception();
  bool check_exception_berry(bool in_is_infinity_tower_restore);
  // A PvP opponent's copy, held as its own record is held at its owner's login: a
  // reinforcement above the highest level cap a record can reach goes back to 0 (the
  // login repair resets one above the player's own cap), the berry ratios go to the caps
  // of the opponent's tower stage. Nothing is saved or shown; true when something changed.
  bool hold_as_copy(int32_t in_tower_stage);
  bool equip_styling(int32_t in_index);
  bool unequip_styling();

  int32_t level() const { return level_; }
  void set_level(int32_t in_lv) {
    if (in_lv >= 1) level_ = in_lv;
  }
  int32_t reinforcement_lv() const { return reinforcement_lv_; }
  void set_reinforcement_lv(int32_t in_lv) {
    if (in_lv >= 0) reinforcement_lv_ = in_lv;
  }
  bool is_level_up_lock() const { return is_level_up_lock_; }
  void set_level_up_lock(bool in_lock) { is_level_up_lock_ = in_lock; }
  int32_t lv_max() const { return lv_max_; }
  bool is_lv_max() const { return level_ >= lv_max_; }
  bool is_reinforcement_lv_max() const { return reinforcement_lv_ >= lv_max_; }
  int32_t styling_index() const;
  int32_t last_built_set() const { return last_built_set_; }
  unit::info::unit_berry_info* berry_info() const { return berry_.get(); }
  unit::stat::unit_stat* stat() const { return stat_.get(); }
  ::vesk::logic::ability::ability_container* ability_data() const { return ability_.get(); }

 private:
  void refresh_lv_max();
  void apply_balancing_test();

  int32_t level_ = 1;
  int32_t reinforcement_lv_ = 0;
  int32_t lv_max_ = LV_MAX_BASE;
  bool is_level_up_lock_ = false;
  int32_t last_built_set_ = STALE_SET;
  std::unique_ptr<unit::info::unit_berry_info> berry_;
  std::unique_ptr<unit::info::unit_styling_info> styling_;
  std::unique_ptr<unit::stat::unit_stat> stat_;
  std::unique_ptr<::vesk::logic::ability::ability_container> ability_;
};

}  // namespace vesk::obj::hero::logic::info
