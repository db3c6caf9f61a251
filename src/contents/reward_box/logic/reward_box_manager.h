#pragma once
// The reward boxes' rules and their event source ("event_refresh", "cooltime_refresh"):
// the slot purchase, the opening at once for star stones, the advert's cut of a cooldown,
// the rolls of a box's contents and the opening of one box or a batch. Process-wide.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::reward_box::logic {

namespace info {
class reward_box_info;
}
namespace util {
class util_make_reward;
class util_receive;
}  // namespace util

// What popups 38 and 45 are shown with: the granted rewards (one for popup 38) and the
// grade of the batch's first box.
struct reward_box_result {
  std::vector<std::shared_ptr<::vesk::obj::reward::logic::reward_data>> reward;
  int32_t grade = -1;
};

class reward_box_manager : public platform::event_dispatcher {
 public:
  using reward_list = std::vector<std::shared_ptr<::vesk::obj::reward::logic::reward_data>>;

  static reward_box_manager& getInstance();

  static double make_cooltime(int32_t in_grade);
  void dispatch_refresh();
  void dispatch_cooltime_refresh();

  double get_add_max_count_cost() const;
  bool add_max_count();
  double get_direct_open_cost(double in_seconds) const;
  bool direct_open(int32_t in_index);
  bool cooltime_reduce_after_ad(int32_t in_index);
  bool receive_reward(int32_t in_index);
  bool receive_reward_using_info(const std::shared_ptr<info::reward_box_info>& in_info);
  bool receive_reward_using_grade(int32_t in_grade);
  bool receive_reward_all();
  bool make_reward(int32_t in_grade, reward_list* out_vec);
  int32_t get_receive_enable_count(int32_t in_grade) const;
  bool reset_equipment_inventory_count();
  bool add_equipment_inventory_count();
  // Gives back a slot taken by a roll that found no item.
  void sub_equipment_inventory_count();
  // Unique equipment drawn by an earlier box of the batch being rolled.
  bool is_unique_drawn(int32_t in_equipment_index) const { return unique_drawn_.count(in_equipment_index) > 0; }
  void mark_unique_drawn(int32_t in_equipment_index) { unique_drawn_.insert(in_equipment_index); }

  util::util_make_reward& maker() { return *make_reward_; }
  util::util_receive& receiver() { return *receive_; }
  int32_t equipment_inventory_count() const { return equipment_inventory_count_; }

  // Pending grants dropped, counters back (tests).
  void clear();

 private:
  reward_box_manager();
  ~reward_box_manager() override;

  std::unique_ptr<util::util_make_reward> make_reward_;
  std::unique_ptr<util::util_receive> receive_;
  int32_t equipment_inventory_count_ = -1;
  std::set<int32_t> unique_drawn_;
};

}  // namespace vesk::contents::reward_box::logic
