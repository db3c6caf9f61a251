#include "contents/ingredient/ui/reward_slot/reward_slot.h"

#include <string>

#include "contents/ingredient/logic/ingredient_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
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
  auto frame = manager.get_slot_tex();
  img_frame_ = kit::init_img_using_texture(
      this, frame ? frame : kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0x2A3040));
  img_frame_->set_width(SIZE);
  img_frame_->set_height(SIZE);
  if (auto tex = manager.get_tex(type_)) {
    img_pic_ = kit::init_img_using_texture(this, tex);
    img_pic_->set_width(SIZE);
    img_pic_->set_height(SIZE);
    shake_ = ::vesk::ui::util::gpu::shake::create(img_pic_, SHAKE_RANGE, SHAKE_TIME);
    add_child(shake_);
  }
  txt_count_ =
      kit::init_text(this, 0, 2, SIZE - 4, 20, 15, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(), "right", "top");
  txt_count_->set_touchable(false);
  redraw();
}

void reward_slot::redraw() {
  kit::set_text(txt_count_.get(), std::to_string(count_));
  if (img_pic_) img_pic_->set_alpha(count_ > 0 ? 1.0f : static_cast<float>(DIM_ALPHA));
}

bool reward_slot::add_count(int32_t in_value) {
  if (in_value < 1) return false;
  count_ += in_value;
  redraw();
  return true;
}

bool reward_slot::reset() {
  count_ = 0;
  redraw();
  return true;
}

bool reward_slot::start_shake() {
  if (!shake_) return false;
  (void)shake_->stop();
  return shake_->play();
}

void reward_slot::dispose() {
  if (is_disposed()) return;
  shake_ = kit::clear_sprite(shake_);
  img_frame_ = kit::clear_img(img_frame_, false);
  img_pic_ = kit::clear_img(img_pic_, false);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::ingredient::ui::reward_slot
