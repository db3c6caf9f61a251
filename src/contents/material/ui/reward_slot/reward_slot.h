#pragma once
// One boss material counter of the boss dungeon's reward row: the ingredient slot
// frame, the material's picture and the count dropped in this run.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::util::gpu {
class shake;
}

namespace vesk::contents::material::ui::reward_slot {

class reward_slot : public platform::display_object_container {
 public:
  static constexpr double SIZE = 60;
  static std::shared_ptr<reward_slot> create(int32_t in_index);
  ~reward_slot() override;

  // False below 1.
  bool add_count(int32_t in_value);
  bool reset();
  bool start_shake();
  int32_t index() const { return index_; }
  int32_t count() const { return count_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<::vesk::ui::util::gpu::shake>& shaker() const { return shake_; }
  void dispose() override;

 protected:
  explicit reward_slot(int32_t in_index) : index_(in_index) {}
  void build();

 private:
  int32_t index_;
  int32_t count_ = 0;
  std::shared_ptr<platform::image> img_frame_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<::vesk::ui::util::gpu::shake> shake_;
};

}  // namespace vesk::contents::material::ui::reward_slot
