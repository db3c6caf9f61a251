#pragma once
// One counter of the trial's reward row: the ingredient slot frame, the ring pet
// material's picture and the count won in this run as a plain number. Owned by its
// reward_slot_group.
#include <cstdint>
#include <memory>

#include "ui/common/reward_counter/reward_counter.h"

namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::equipment::ui::ring_pet_material {

class reward_slot : public ::vesk::ui::common::reward_counter::reward_counter {
 public:
  static constexpr double SIZE = 64;
  static std::shared_ptr<reward_slot> create(int32_t in_index);
  ~reward_slot() override;

  // False for a value below 1 or a disposed slot; else the count grows.
  bool add_count(int32_t in_value);
  int32_t index() const { return index_; }
  void dispose() override;

 protected:
  explicit reward_slot(int32_t in_index);
  void build();

 private:
  int32_t index_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet_material
