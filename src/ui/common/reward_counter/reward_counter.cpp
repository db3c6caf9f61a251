/*
 * Keeps a running count and supplies the parts a derived counter is put together from: frame,
 * count text and shake. The derived class calls the add functions it needs, and the text and the
 * shake may be left out, as the later calls check for them. Every change of the count goes through
 * the virtual redraw.
 */
#include "ui/common/reward_counter/reward_counter.h"

#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::reward_counter {

namespace {
using kit = util::gpu::util;
}

reward_counter::reward_counter() = default;

reward_counter::~reward_counter() = default;

void reward_counter::add_frame(const std::shared_ptr<platform::texture>& in_frame, double in_size, bool in_fit) {
  img_frame_ = kit::init_img_using_texture(
      this, in_frame ? in_frame : kit::solid_texture(static_cast<int>(in_size), static_cast<int>(in_size), 0x2A3040));
  // Unfitted, a given frame keeps its texture's natural size; the solid square already has the
  // wanted size, cut to whole units.
  if (!in_fit) return;
  img_frame_->set_width(static_cast<float>(in_size));
  img_frame_->set_height(static_cast<float>(in_size));
}

// The box starts at x 0 and stops 4 short of the slot's right edge: for a size of 60 the digits
// end at 56.
void reward_counter::add_count_text(double in_size, double in_y, const std::string& in_valign) {
  txt_count_ =
      kit::init_text(this, 0, in_y, in_size - 4, 20, 15, 0xFFFFFF, popups::popups_util::font(), "right", in_valign);
  txt_count_->set_touchable(false);
}

void reward_counter::add_shake(const std::shared_ptr<platform::display_object>& in_target, double in_offset,
                               double in_duration) {
  shake_ = util::gpu::shake::create(in_target, in_offset, in_duration);
  // The shake is a child of the counter as well as a member, while its target may be any display
  // object.
  add_child(shake_);
}

void reward_counter::redraw() {
  if (txt_count_) kit::set_text(txt_count_.get(), std::to_string(count_));
}

bool reward_counter::add_count(int32_t in_value) {
  if (in_value < 1) return false;
  // The amount is added to what is there, so drops of 3 and 2 show 5.
  count_ += in_value;
  redraw();
  return true;
}

bool reward_counter::reset() {
  count_ = 0;
  redraw();
  return true;
}

bool reward_counter::start_shake() { return shake_ && shake_->play(); }

void reward_counter::dispose() {
  if (is_disposed()) return;
  shake_ = kit::clear_sprite(shake_);
  img_frame_ = kit::clear_img(img_frame_, false);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::reward_counter
