#pragma once
// One boss material counter of the boss dungeon's reward row: the ingredient slot
// frame, the material's picture and the count dropped in this run.
#include <cstdint>
#include <memory>

#include "ui/common/reward_counter/reward_counter.h"

namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::material::ui::reward_slot {

class reward_slot : public ::vesk::ui::common::reward_counter::reward_counter {
 public:
  static constexpr double SIZE = 60;
  static std::shared_ptr<reward_slot> create(int32_t in_index);
  ~reward_slot() override;

  int32_t index() const { return index_; }
  void dispose() override;

 protected:
  explicit reward_slot(int32_t in_index) : index_(in_index) {}
  void build();

 private:
  int32_t index_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
};

}  // namespace vesk::contents::material::ui::reward_slot
