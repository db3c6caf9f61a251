/*
 * Puts together one counter from a frame, a picture and a count text, leaving the counting and
 * shaking to the reward_counter base.
 */
#include "contents/material/ui/reward_slot/reward_slot.h"

#include "contents/material/logic/material_manager.h"
#include "logic/services/ingredient_service.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::material::ui::reward_slot {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<reward_slot> reward_slot::create(int32_t in_index) {
  // build() runs only after make_node has returned, when a shared_ptr already owns the node.
  auto out = platform::make_node<reward_slot>(in_index);
  out->build();
  return out;
}

reward_slot::~reward_slot() = default;

void reward_slot::build() {
  add_frame(::vesk::logic::services::ingredients().get_slot_tex(), SIZE, true);
  pic_ = ::vesk::ui::common::pic::pic::create();
  (void)pic_->set_pic_using_url("", logic::material_manager::getInstance().get_pic_path(index_));
  add_child(pic_);
  // The text sits 22 above the slot's lower edge, at 60 - 22 = 38.
  add_count_text(SIZE, SIZE - 22, "center");
  // Offset 5 for 0.2 s of game time.
  add_shake(pic_, 5, 0.2);
  (void)reset();
}

void reward_slot::dispose() {
  if (is_disposed()) return;
  // The picture belongs to this class, so it is cleared before the base dispose.
  pic_ = kit::clear_sprite(pic_);
  reward_counter::dispose();
}

}  // namespace vesk::contents::material::ui::reward_slot
