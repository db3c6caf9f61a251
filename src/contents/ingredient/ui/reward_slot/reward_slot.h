#pragma once
// One ingredient counter of the fire mountain's reward row (60 x 60): the slot frame,
// the type's picture (dimmed while the count is 0) and the count won in this run.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class shake;
}

namespace vesk::contents::ingredient::ui::reward_slot {

class reward_slot : public platform::display_object_container {
 public:
  static constexpr double SIZE = 60;
  static constexpr double DIM_ALPHA = 0.3;
  static std::shared_ptr<reward_slot> create(int32_t in_type);
  ~reward_slot() override;

  // False for a value below 1.
  bool add_count(int32_t in_value);
  bool reset();
  bool start_shake();
  int32_t type() const { return type_; }
  int32_t count() const { return count_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<platform::image>& img_pic() const { return img_pic_; }
  const std::shared_ptr<::vesk::ui::util::gpu::shake>& shaker() const { return shake_; }
  void dispose() override;

 protected:
  explicit reward_slot(int32_t in_type) : type_(in_type) {}
  void build();

 private:
  void redraw();

  int32_t type_;
  int32_t count_ = 0;
  std::shared_ptr<platform::image> img_frame_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<::vesk::ui::util::gpu::shake> shake_;
};

}  // namespace vesk::contents::ingredient::ui::reward_slot
