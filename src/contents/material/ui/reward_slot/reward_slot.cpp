#include "contents/material/ui/reward_slot/reward_slot.h"

#include <string>

#include "contents/material/logic/material_manager.h"
#include "logic/services/ingredient_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::material::ui::reward_slot {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<reward_slot> reward_slot::create(int32_t in_index) {
  auto out = platform::make_node<reward_slot>(in_index);
  out->build();
  return out;
}

reward_slot::~reward_slot() = default;

void reward_slot::build() {
  auto frame = ::vesk::logic::services::ingredients().get_slot_tex();
  img_frame_ = kit::init_img_using_texture(
      this, frame ? frame : kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0x2A3040));
  img_frame_->set_width(SIZE);
  img_frame_->set_height(SIZE);
  pic_ = ::vesk::ui::common::pic::pic::create();
  (void)pic_->set_pic_using_url("", logic::material_manager::getInstance().get_pic_path(index_));
  add_child(pic_);
  txt_count_ = kit::init_text(this, 0, SIZE - 22, SIZE - 4, 20, 15, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                              "right", "center");
  txt_count_->set_touchable(false);
  // Offset 5 for 0.2 s of game time.
  shake_ = ::vesk::ui::util::gpu::shake::create(pic_, 5, 0.2);
  add_child(shake_);
  (void)reset();
}

bool reward_slot::add_count(int32_t in_value) {
  if (in_value < 1) return false;
  count_ += in_value;
  kit::set_text(txt_count_.get(), std::to_string(count_));
  return true;
}

bool reward_slot::reset() {
  count_ = 0;
  kit::set_text(txt_count_.get(), "0");
  return true;
}

bool reward_slot::start_shake() { return shake_ && shake_->play(); }

void reward_slot::dispose() {
  if (is_disposed()) return;
  shake_ = kit::clear_sprite(shake_);
  img_frame_ = kit::clear_img(img_frame_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::material::ui::reward_slot
