/*
 * Builds the picture of the material a reinforcement step needs and turns a touch on it into a
 * popup. The static create makes the frame and picture once and declares the join by name, and
 * set_info then redraws owned against needed for each step. The window registers what that join
 * opens under the same name, so a touch depends on both sides using MATERIAL_JOIN.
 */
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_material_slot.h"

#include <string>

#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_reinforcement.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

namespace {
using kit = ::vesk::ui::util::gpu::util;
logic::ring_pet::material::ring_pet_material_info_manager& materials() {
  return logic::ring_pet::material::ring_pet_material_info_manager::getInstance();
}
}  // namespace

std::shared_ptr<ring_pet_material_slot> ring_pet_material_slot::create() {
  auto slot = platform::make_node<ring_pet_material_slot>();
  auto pic = materials().get_pic_tex();
  slot->build_slot(SIZE, pic ? pic : kit::solid_texture(53, 53, 0x8060A0), 0, 0, SIZE - 22);
  slot->img_icon_->set_width(static_cast<float>(SIZE));
  slot->img_icon_->set_height(static_cast<float>(SIZE));
  // The picture takes no touches itself, because on_touch tests the frame below it.
  slot->img_icon_->set_touchable(false);
  // A touch on the slot shows the material's description through the window's join.
  ::vesk::ui::popup::gpu::declare_join(*slot, ring_pet_reinforcement::MATERIAL_JOIN);
  return slot;
}

bool ring_pet_material_slot::set_info(int32_t in_need) {
  if (in_need < 1) return false;
  // The owned count is read again on each call, so a redraw after a step shows what is left.
  show_need(materials().get_pic_tex(), SIZE, materials().get_count(0), in_need);
  return true;
}

void ring_pet_material_slot::on_touch(const platform::common_event& in_event) {
  if (!kit::is_touch_end(in_event, img_bg_.get())) return;
  // The window's join shows the material's description.
  (void)::vesk::ui::popup::gpu::open_joined(*this, ring_pet_reinforcement::MATERIAL_JOIN);
}

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
