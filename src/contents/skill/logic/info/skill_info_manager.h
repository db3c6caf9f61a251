#pragma once
// The learned skills: which skills the player has learned and at which level, the
// bought passive slot, and a read-only copy of the current PvP opponent's learned
// skills. Persisted through the save groups "skill_data" and "skill_etc_data".
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::contents::skill::logic::info {

class skill_info;

class skill_info_manager {
 public:
  static skill_info_manager& getInstance();

  // {skill index: {"l": level}} of every learned skill.
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_data);
  bool load_info_enemy(const nlohmann::json* in_data);
  bool reset_enemy();
  // None when the skill is already learned.
  std::shared_ptr<skill_info> add_item(int32_t in_index, bool in_need_save, bool in_need_refresh_stat);
  bool remove_item(int32_t in_index);
  std::shared_ptr<skill_info> get_info(int32_t in_index) const;
  std::shared_ptr<skill_info> get_info_enemy(int32_t in_index) const;
  int32_t get_level(int32_t in_index) const;
  // Cooldown after a ratio and a seconds reduction, floored at 2 s; -1 below 1 s.
  double get_cooltime(int32_t in_index, double in_reduce_ratio, int32_t in_reduce_sec,
                      double in_default_cooltime) const;
  int32_t get_duration(int32_t in_index) const;
  double get_probability(int32_t in_index) const;
  // The login refunds of skill 68 and of a shield above level 10 (skill_manager).
  bool check_exception();
  bool refresh_stat(bool in_is_force);
  bool save();
  bool reset();
  // Drops everything without saving (the process reset of tests).
  void clear();
  bool set_has_passive_slot(bool in_value, bool in_need_save);

  std::vector<int32_t> index_vec() const { return data_.index_vec(); }
  int32_t item_size() const { return data_.size(); }
  bool has_passive_slot() const { return has_passive_slot_; }
  const common_lib::data::data_struct* data_enemy() const { return data_enemy_.get(); }

 private:
  skill_info_manager() = default;
  static bool load_into(common_lib::data::data_struct& in_store, const nlohmann::json& in_data);

  common_lib::data::data_struct data_;
  bool has_passive_slot_ = false;
  std::unique_ptr<common_lib::data::data_struct> data_enemy_;
};

}  // namespace vesk::contents::skill::logic::info
