#include "contents/equipment/ui/ring_pet_material/reward_slot.h"

#include <string>

#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "logic/services/ingredient_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet_material {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double SHAKE_OFFSET = 6;
constexpr double SHAKE_DURATION = 0.3;
}  // namespace

std::shared_ptr<reward_slot> reward_slot::create(int32_t in_index) {
  auto slot = platform::make_node<reward_slot>(in_index);
  slot->build();
  return slot;
}

reward_slot::reward_slot(int32_t in_index) : index_(in_index) {}

reward_slot::~reward_slot() = default;

void reward_slot::build() {
  if (auto frame = ::vesk::logic::services::ingredients().get_slot_tex())
    img_slot_ = kit::init_img_using_texture(this, frame);
  else
    img_slot_ =
        kit::init_img_using_texture(this, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0x2A3040));
  pic_ = ::vesk::ui::common::pic::pic::create();
  if (auto tex = logic::ring_pet::material::ring_pet_material_info_manager::getInstance().get_pic_tex())
    (void)pic_->set_pic_using_texture(tex);
  add_child(pic_);
  txt_count_ = kit::init_text(this, 0, SIZE - 22, SIZE - 4, 20, 15, 0xFFFFFF, texts::font(), "right", "center");
  txt_count_->set_touchable(false);
  shake_ = ::vesk::ui::util::gpu::shake::create(pic_, SHAKE_OFFSET, SHAKE_DURATION);
  add_child(shake_);
  refresh_text();
}

void reward_slot::refresh_text() {
  if (txt_count_) kit::set_text(txt_count_.get(), std::to_string(count_));
}

bool reward_slot::add_count(int32_t in_value) {
  if (in_value < 1 || index_ < 0) return false;
  count_ += in_value;
  refresh_text();
  return true;
}

bool reward_slot::reset() {
  count_ = 0;
  refresh_text();
  return true;
}

bool reward_slot::start_shake() { return shake_ && shake_->play(); }

void reward_slot::dispose() {
  if (is_disposed()) return;
  shake_ = kit::clear_sprite(shake_);
  img_slot_ = kit::clear_img(img_slot_, false);
  txt_count_ = kit::clear_text(txt_count_);
  pic_ = kit::clear_sprite(pic_);
  index_ = -1;
  count_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet_material
