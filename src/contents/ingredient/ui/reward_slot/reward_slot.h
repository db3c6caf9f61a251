#pragma once
// One ingredient counter of the fire mountain's reward row (60 x 60): the slot frame,
// the type's picture (dimmed while the count is 0) and the count won in this run.
#include <cstdint>
#include <memory>

#include "ui/common/reward_counter/reward_counter.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::ingredient::ui::reward_slot {

class reward_slot : public ::vesk::ui::common::reward_counter::reward_counter {
 public:
  static constexpr double SIZE = 60;
  static constexpr double DIM_ALPHA = 0.3;
  static std::shared_ptr<reward_slot> create(int32_t in_type);
  ~reward_slot() override;

  // Plays the shake from its start, even while it runs.
  bool start_shake();
  int32_t type() const { return type_; }
  const std::shared_ptr<platform::image>& img_pic() const { return img_pic_; }
  void dispose() override;

 protected:
  explicit reward_slot(int32_t in_type) : type_(in_type) {}
  void build();
  // The count, and the picture dimmed while it is 0.
  void redraw() override;

 private:
  int32_t type_;
  std::shared_ptr<platform::image> img_pic_;
};

}  // namespace vesk::contents::ingredient::ui::reward_slot
