#pragma once
// The player's reward box inventory: the boxes by inventory index in the order they came,
// and the capacity (12 to 120 in steps of 6). Boxes come in through add and leave when
// they are opened (reward_box_manager). Process-wide, made on first use; emptied by the
// reset of all saved data.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::contents::reward_box::logic::info {

class reward_box_info;

class reward_box_info_manager {
 public:
  static reward_box_info_manager& getInstance();

  bool add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward);
  std::shared_ptr<reward_box_info> get_info(int32_t in_index) const;
  bool remove_using_vec(const std::vector<int32_t>* in_indices);
  bool refresh_cooltime();
  bool add_max_count();
  bool set_max_count(int32_t in_value, bool in_need_save);
  bool reset();
  std::shared_ptr<reward_box_info> get_enable_receive_reward_info(int32_t in_grade) const;

  const std::vector<int32_t>& index_vec() const { return index_vec_; }
  int32_t count() const { return static_cast<int32_t>(index_vec_.size()); }
  int32_t max_count() const { return max_count_; }
  bool is_full() const { return count() >= max_count_; }
  int32_t remain_count() const { return max_count_ - count(); }
  bool has_enable_receive_reward() const;

  bool save();
  bool save_etc();
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_obj);

  // The smallest inventory index no box uses.
  int32_t free_index() const;
  // Empty inventory, capacity 12, without saving (tests).
  void clear();

 private:
  reward_box_info_manager() = default;

  std::map<int32_t, std::shared_ptr<reward_box_info>> items_;
  std::vector<int32_t> index_vec_;
  int32_t max_count_ = 12;
};

// The capacity as the "reward_box_etc_data" group reads and writes it.
struct reward_box_etc_owner {
  static reward_box_etc_owner& getInstance();
  bool load_info(const nlohmann::json* in_value);
  nlohmann::json save_info() const;
};

}  // namespace vesk::contents::reward_box::logic::info
