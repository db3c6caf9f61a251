#pragma once
// One counter of the trial's reward row: the ingredient slot frame, the ring pet
// material's picture and the count won in this run as a plain number. Owned by its
// reward_slot_group.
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

namespace vesk::contents::equipment::ui::ring_pet_material {

class reward_slot : public platform::display_object_container {
 public:
  static constexpr double SIZE = 64;
  static std::shared_ptr<reward_slot> create(int32_t in_index);
  ~reward_slot() override;

  // False for a value below 1; else the count grows and the text follows.
  bool add_count(int32_t in_value);
  bool reset();
  // False when there is no shake to play.
  bool start_shake();
  int32_t index() const { return index_; }
  int32_t count() const { return count_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 protected:
  explicit reward_slot(int32_t in_index);
  void build();

 private:
  void refresh_text();

  int32_t index_;
  int32_t count_ = 0;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<::vesk::ui::util::gpu::shake> shake_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet_material
