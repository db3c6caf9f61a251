/*
 * Shows the ring pet material's picture in a frame with a running count. The static create
 * constructs the slot and then builds it, while the counting, text and shake come from
 * reward_counter. The index also marks whether the slot is alive.
 */
#include "contents/equipment/ui/ring_pet_material/reward_slot.h"

#include <string>

#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "logic/services/ingredient_service.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet_material {

using kit = ::vesk::ui::util::gpu::util;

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
  add_frame(::vesk::logic::services::ingredients().get_slot_tex(), SIZE, false);
  pic_ = ::vesk::ui::common::pic::pic::create();
  // Without a texture the picture node is still added, so the shake below has its target.
  if (auto tex = logic::ring_pet::material::ring_pet_material_info_manager::getInstance().get_pic_tex())
    (void)pic_->set_pic_using_texture(tex);
  add_child(pic_);
  add_count_text(SIZE, SIZE - 22, "center");
  add_shake(pic_, SHAKE_OFFSET, SHAKE_DURATION);
  redraw();
}

// A disposed slot has index -1 and refuses the value before the base counter is reached.
bool reward_slot::add_count(int32_t in_value) { return index_ >= 0 && reward_counter::add_count(in_value); }

void reward_slot::dispose() {
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  // From here on add_count returns false.
  index_ = -1;
  count_ = -1;
  reward_counter::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet_material
