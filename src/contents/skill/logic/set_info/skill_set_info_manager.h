#pragma once
// The player's four skill sets (0-2 ordinary, 3 the PvP set) with the current set, and
// a read-only copy of the current PvP opponent's sets. Persisted in "sk_s_d". Sends
// "set_change" on itself after the current set changed. A set index of -1 means the
// set in use: set 3 in the arena, else the current set (the opponent: set 0).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::skill::logic::set_info {

class skill_set_info;

class skill_set_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_SET_CHANGE = "set_change";

  static skill_set_info_manager& getInstance();

  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_data);
  // Loads the opponent's sets, then empties every slot whose skill is unknown, active
  // or not learned by that opponent: a downloaded set is outside input.
  bool load_info_enemy(const nlohmann::json* in_data);
  bool reset_enemy();
  nlohmann::json save_etc_info() const;
  // An index that names no set loads as 0.
  bool load_etc_info(const nlohmann::json* in_data);
  bool reset();
  // Empty sets without saving or rebuilding (the process reset of tests).
  void clear();

  std::shared_ptr<skill_set_info> get_info(int32_t in_set = -1) const;
  std::shared_ptr<skill_set_info> get_info_enemy(int32_t in_set = -1) const;
  bool equip_skill(int32_t in_set, int32_t in_slot, int32_t in_skill_index, bool in_is_save = true);
  bool unequip_skill_using_slot(int32_t in_set, int32_t in_slot, bool in_is_save = true);
  bool unequip_skill_using_skill_index(int32_t in_set, int32_t in_skill_index, bool in_is_save = true);
  bool unequip_all_using_skill_index(int32_t in_skill_index, bool in_is_save = true);
  int32_t get_skill_index(int32_t in_set, int32_t in_slot) const;
  int32_t get_skill_index_enemy(int32_t in_set, int32_t in_slot) const;
  int32_t get_skill_slot_index(int32_t in_set, int32_t in_skill_index) const;
  bool is_equipped_skill(int32_t in_set, int32_t in_skill_index) const;
  bool clone_if_empty(int32_t in_set);
  bool check_exception();
  bool check_exception_info(int32_t in_set);

  int32_t current_set_index() const { return current_set_index_; }
  void set_current_set_index(int32_t in_index);
  std::vector<int32_t> index_vec() const { return data_.index_vec(); }
  int32_t count() const { return data_.size(); }
  const common_lib::data::data_struct* data_enemy() const { return data_enemy_.get(); }

 private:
  skill_set_info_manager();
  void make_empty_sets();
  int32_t set_in_use(int32_t in_set, bool in_is_enemy) const;
  // Saves when asked, then rebuilds the skill global buffs for a change in the set in use.
  void after_change(int32_t in_set, bool in_is_save);
  bool save();

  common_lib::data::data_struct data_;
  int32_t current_set_index_ = 0;
  std::unique_ptr<common_lib::data::data_struct> data_enemy_;
};

}  // namespace vesk::contents::skill::logic::set_info
