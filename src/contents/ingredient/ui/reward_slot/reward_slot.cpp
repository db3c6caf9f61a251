/*
 * Draws one counter and ties its picture to the count: full at 1 or more, alpha 0.3 at 0. The
 * picture and its shake are set up only when the manager has a texture for the type, so the later
 * methods check for them.
 */
#include "contents/ingredient/ui/reward_slot/reward_slot.h"

#include "contents/ingredient/logic/ingredient_manager.h"
#include "platform/display/image.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::reward_slot {

using kit = ::vesk::ui::util::gpu::util;

namespace {
// A 5 px square of jitter for 0.2 s.
constexpr double SHAKE_RANGE = 5;
constexpr double SHAKE_TIME = 0.2;
}  // namespace

std::shared_ptr<reward_slot> reward_slot::create(int32_t in_type) {
  auto out = platform::make_node<reward_slot>(in_type);
  out->build();
  return out;
}

reward_slot::~reward_slot() = default;

void reward_slot::build() {
  auto& manager = logic::ingredient_manager::getInstance();
  add_frame(manager.get_slot_tex(), SIZE, true);
  if (auto tex = manager.get_tex(type_)) {
    img_pic_ = kit::init_img_using_texture(this, tex);
    img_pic_->set_width(SIZE);
    img_pic_->set_height(SIZE);
    add_shake(img_pic_, SHAKE_RANGE, SHAKE_TIME);
  }
  add_count_text(SIZE, 2, "top");
  // Applies the dimming that fits the starting count.
  redraw();
}

void reward_slot::redraw() {
  reward_counter::redraw();
  if (img_pic_) img_pic_->set_alpha(count_ > 0 ? 1.0f : static_cast<float>(DIM_ALPHA));
}

bool reward_slot::start_shake() {
  if (!shake_) return false;
  (void)shake_->stop();
  // Stopping first makes a shake already under way begin again instead of running on.
  return shake_->play();
}

void reward_slot::dispose() {
  if (is_disposed()) return;
  // The picture goes before the base class tears down the rest.
  img_pic_ = kit::clear_img(img_pic_, false);
  reward_counter::dispose();
}

}  // namespace vesk::contents::ingredient::ui::reward_slot
