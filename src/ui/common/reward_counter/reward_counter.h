#pragma once
// One counter of a dungeon's reward row (the boss materials, the fire mountain's
// ingredients, the trial's ring pet material): the ingredient slot frame, the reward's
// picture that shakes on a drop, and the count won in this run, which starts at 0 and
// grows with each drop. The kind gives the picture and places the count.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/shake.h"

namespace vesk::ui::common::reward_counter {

class reward_counter : public platform::display_object_container {
 public:
  ~reward_counter() override;

  // False for a value below 1; else the count grows and the slot redraws.
  bool add_count(int32_t in_value);
  bool reset();
  // False when there is no shake to play.
  bool start_shake();
  int32_t count() const { return count_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<util::gpu::shake>& shaker() const { return shake_; }
  void dispose() override;

 protected:
  reward_counter();
  // The slot frame of in_frame (a solid in_size square without it), stretched to in_size
  // square when in_fit.
  void add_frame(const std::shared_ptr<platform::texture>& in_frame, double in_size, bool in_fit);
  // The count, in_size - 4 wide at in_y, right-aligned, never touched.
  void add_count_text(double in_size, double in_y, const std::string& in_valign);
  // The shake of in_target by in_offset for in_duration seconds of game time.
  void add_shake(const std::shared_ptr<platform::display_object>& in_target, double in_offset, double in_duration);
  // Writes the count; the kinds may show more of it.
  virtual void redraw();

  int32_t count_ = 0;
  std::shared_ptr<platform::image> img_frame_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<util::gpu::shake> shake_;
};

}  // namespace vesk::ui::common::reward_counter
