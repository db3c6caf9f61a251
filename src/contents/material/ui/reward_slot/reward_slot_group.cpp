/*
 * Turns the material manager's count and shake events into slots and their counts. build() joins
 * the events once, on_count_add() makes a slot when a material has none yet, and dispose() leaves
 * the events before it clears the row.
 */
#include "contents/material/ui/reward_slot/reward_slot_group.h"

#include "contents/material/logic/material_manager.h"
#include "contents/material/ui/reward_slot/reward_slot.h"
#include "platform/core/weak_call.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::material::ui::reward_slot {

using kit = ::vesk::ui::util::gpu::util;
using logic::material_manager;

std::shared_ptr<reward_slot_group> reward_slot_group::create() {
  auto out = platform::make_node<reward_slot_group>();
  out->build();
  return out;
}

reward_slot_group::~reward_slot_group() = default;

void reward_slot_group::build() {
  set_visible(false);
  (void)add_event();
}

bool reward_slot_group::add_event() {
  // The flag keeps a second call from listening twice, which would count each drop double.
  if (did_add_event_) return false;
  did_add_event_ = true;
  // The listeners hold the group weakly, so the manager, which is process-wide, does not keep it
  // alive.
  std::weak_ptr<reward_slot_group> weak = std::static_pointer_cast<reward_slot_group>(shared_from_this());
  auto& source = material_manager::getInstance();
  count_listener_ = platform::listen(
      source, material_manager::EVENT_SLOT_COUNT_ADD,
      platform::weak_call(weak, [](reward_slot_group& in_self, const platform::common_event& in_event) {
        if (const auto* d = in_event.get<logic::material_slot_count_data>()) in_self.on_count_add(d->index, d->count);
      }));
  shake_listener_ = platform::listen(
      source, material_manager::EVENT_SLOT_SHAKE,
      platform::weak_call(weak, [](reward_slot_group& in_self, const platform::common_event& in_event) {
        const auto* index = in_event.get<int32_t>();
        // An event without an int32_t is ignored, and so is a shake for a material that has no
        // slot yet.
        if (!index) return;
        if (auto slot = in_self.get_slot(*index)) (void)slot->start_shake();
      }));
  return true;
}

bool reward_slot_group::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  count_listener_.reset();
  shake_listener_.reset();
  return true;
}

void reward_slot_group::on_count_add(int32_t in_index, int32_t in_count) {
  // Checked before the lookup, so a count of 0 or a negative index makes no slot.
  if (in_count < 1 || in_index < 0) return;
  auto slot = get_slot(in_index);
  if (!slot) {
    slot = reward_slot::create(in_index);
    // The size is read before the slot is pushed: the first stands at 0, the third at 70 * 2 =
    // 140.
    slot->set_position(STEP * static_cast<double>(slots_.size()), 0);
    add_child(slot);
    slots_.push_back(slot);
  }
  (void)slot->add_count(in_count);
}

std::shared_ptr<reward_slot> reward_slot_group::get_slot(int32_t in_index) const {
  for (const auto& s : slots_)
    if (s->index() == in_index) return s;
  return nullptr;
}

bool reward_slot_group::add_count(int32_t in_index, int32_t in_value) {
  if (in_value < 1) return false;
  auto slot = get_slot(in_index);
  return slot && slot->add_count(in_value);
}

bool reward_slot_group::reset() {
  // Each slot is cleared before the vector lets go of it; the next drop then starts again at
  // position 0.
  for (auto& s : slots_) kit::clear_sprite(s);
  slots_.clear();
  return true;
}

void reward_slot_group::dispose() {
  if (is_disposed()) return;
  (void)remove_event();
  (void)reset();
  ui_sprite::dispose();
}

}  // namespace vesk::contents::material::ui::reward_slot
