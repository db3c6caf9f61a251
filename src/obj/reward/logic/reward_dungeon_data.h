/*
 * Collects a dungeon's rewards as shared records. Pushing the same type and index twice, say with
 * values 100 and 50, leaves two entries and a count of 2.
 */
#pragma once
// The rewards one dungeon gave, in the order pushed; this list never merges.
#include <cstdint>
#include <memory>
#include <vector>

#include "obj/reward/logic/reward_data.h"

namespace vesk::obj::reward::logic {

class reward_dungeon_data {
 public:
  explicit reward_dungeon_data(int32_t in_dungeon_index) : dungeon_index_(in_dungeon_index) {}

  // The new record gets ratio 1 and no prepared item, the constructor's defaults.
  bool push_reward(int32_t in_type, int32_t in_index, double in_value) {
    items_.push_back(std::make_shared<reward_data>(in_type, in_index, in_value));
    return true;
  }
  // Keeps the caller's record itself, so later changes to it show here. Null is refused, which
  // keeps items() free of null entries.
  bool push_reward_using_data(std::shared_ptr<reward_data> in_data) {
    if (!in_data) return false;
    items_.push_back(std::move(in_data));
    return true;
  }
  int32_t dungeon_index() const { return dungeon_index_; }
  const std::vector<std::shared_ptr<reward_data>>& items() const { return items_; }
  int32_t reward_count() const { return static_cast<int32_t>(items_.size()); }

 private:
  int32_t dungeon_index_;
  std::vector<std::shared_ptr<reward_data>> items_;
};

}  // namespace vesk::obj::reward::logic
