#pragma once
// One owned pet: cards, star, level, reinforcement and transcendence levels, the
// level-up lock, the ring and ring pet of the normal and the PvP loadout, and a cache
// of the stats and abilities last built for one dungeon (-1: stale).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::info {
class pet_equipment_info;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}
namespace vesk::obj::pet::logic::data {
class pet_data;
}

namespace vesk::obj::pet::logic::info {

class pet_equipment_ring_pet_info;

class pet_info {
 public:
  static constexpr const char* KEY_INDEX = "i";
  static constexpr const char* KEY_CARD_COUNT = "c_c";
  static constexpr const char* KEY_STAR = "st";
  static constexpr const char* KEY_LV = "l";
  static constexpr const char* KEY_REINFORCEMENT_LV = "r_l";
  static constexpr const char* KEY_TRANSCEDENCE_LV = "t_l";
  static constexpr const char* KEY_LEVEL_UP_LOCK = "lv_l";
  static constexpr const char* KEY_EQUIPMENT = "e_i";
  static constexpr const char* KEY_EQUIPMENT_PVP = "e_i2";
  static constexpr const char* KEY_RING_PET = "rp_i";
  static constexpr const char* KEY_RING_PET_PVP = "rp_i2";
  static constexpr int32_t PVP_SET = 3;
  static constexpr int32_t ABILITY_LEVEL_MAX_ADD = 378;
  static constexpr int32_t ABILITY_REINFORCEMENT_LEVEL_MAX_ADD = 384;

  // Empty (index -1) without a row or a row without base stats.
  explicit pet_info(const data::pet_data* in_row);
  ~pet_info();
  pet_info(const pet_info&) = delete;
  pet_info& operator=(const pet_info&) = delete;

  nlohmann::json save() const;
  // False for null. A damaged record never leaves a field below its setter's bound:
  // level and star at least 1, the other counts at least 0.
  bool load(const nlohmann::json* in_obj);

  // in_tutorial_rule false builds the real figure even while a battle tutorial (1, 31)
  // fights at level 1 with nothing worn (the lobby's damage figure).
  bool refresh_stat(bool in_is_force, int32_t in_dungeon_index, int32_t in_lv, int32_t in_team,
                    bool in_tutorial_rule = true);
  bool reset_did_refresh_stat() {
    cached_dungeon_ = -1;
    return true;
  }
  bool check_exception();

  int32_t index() const { return index_; }
  int32_t level() const { return level_; }
  void set_level(int32_t in_v) {
    if (in_v >= 1) level_ = in_v;
  }
  int32_t star() const { return star_; }
  void set_star(int32_t in_v) {
    if (in_v >= 1) star_ = in_v;
  }
  int32_t reinforcement_lv() const { return reinforcement_lv_; }
  void set_reinforcement_lv(int32_t in_v) {
    if (in_v >= 0) reinforcement_lv_ = in_v;
  }
  int32_t card_count() const { return card_count_; }
  void set_card_count(int32_t in_v) {
    if (in_v >= 0) card_count_ = in_v;
  }
  int32_t transcedence_lv() const { return transcedence_lv_; }
  void set_transcedence_lv(int32_t in_v);
  bool is_level_up_lock() const { return is_level_up_lock_; }
  void set_level_up_lock(bool in_v) { is_level_up_lock_ = in_v; }
  int32_t lv_max() const;
  int32_t reinforcement_lv_max() const;
  bool is_lv_max() const { return level_ >= lv_max(); }
  bool is_reinforcement_lv_max() const { return reinforcement_lv_ >= reinforcement_lv_max(); }
  int32_t cached_dungeon() const { return cached_dungeon_; }
  unit::stat::unit_stat* stat() const { return stat_.get(); }
  ::vesk::logic::ability::ability_container* ability_data() const { return ability_.get(); }

  // The PvP loadout's slots for set 3 (dungeon 34), the normal ones otherwise.
  unit::info::pet_equipment_info* get_equipment_info(int32_t in_set_index) const;
  unit::info::pet_equipment_info* get_equipment_info_using_dungeon_index(int32_t in_dungeon_index) const;
  pet_equipment_ring_pet_info* get_ring_pet_info(int32_t in_set_index) const;
  pet_equipment_ring_pet_info* get_ring_pet_info_using_dungeon_index(int32_t in_dungeon_index) const;

 private:
  void refresh_base_cap() { base_cap_ = 300 + 200 * transcedence_lv_; }
  void apply_balancing_test();
  int32_t cap_with(int32_t in_ability) const;

  int32_t index_ = -1;
  int32_t card_count_ = 0;
  int32_t star_ = 1;
  int32_t level_ = 1;
  int32_t reinforcement_lv_ = 0;
  int32_t transcedence_lv_ = 0;
  int32_t base_cap_ = 0;
  bool is_level_up_lock_ = false;
  int32_t cached_dungeon_ = -1;
  std::unique_ptr<unit::info::pet_equipment_info> equipment_;
  std::unique_ptr<unit::info::pet_equipment_info> equipment_pvp_;
  std::unique_ptr<pet_equipment_ring_pet_info> ring_pet_;
  std::unique_ptr<pet_equipment_ring_pet_info> ring_pet_pvp_;
  std::unique_ptr<unit::stat::unit_stat> stat_;
  std::unique_ptr<::vesk::logic::ability::ability_container> ability_;
};

}  // namespace vesk::obj::pet::logic::info
