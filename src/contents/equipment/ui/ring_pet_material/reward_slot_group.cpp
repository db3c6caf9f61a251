/*
 * Keeps the run's material counters in a map by type and passes each call to the slot of the given
 * type. The static create builds the row hidden, and showing it is left to the caller. A type
 * without a slot is answered with false or null, so callers need no check first.
 */
#include "contents/equipment/ui/ring_pet_material/reward_slot_group.h"

#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/ui/ring_pet_material/reward_slot.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet_material {

namespace {
constexpr double SLOT_GAP = 6;
}

std::shared_ptr<reward_slot_group> reward_slot_group::create() {
  auto group = platform::make_node<reward_slot_group>();
  group->build();
  return group;
}

reward_slot_group::~reward_slot_group() = default;

void reward_slot_group::build() {
  set_visible(false);
  const int32_t type = logic::ring_pet::material::ring_pet_material_enum::TYPE_NORMAL;
  slots_[type] = reward_slot::create(type);
  // Slots stand in a row in the order of their type.
  double x = 0;
  // The map iterates by ascending key. The first slot stands at x 0, and a second one would stand
  // at 64 + 6 = 70.
  for (auto& [t, slot] : slots_) {
    slot->set_position(x, 0);
    add_child(slot);
    x += reward_slot::SIZE + SLOT_GAP;
  }
}

std::shared_ptr<reward_slot> reward_slot_group::get_slot(int32_t in_type) const {
  auto it = slots_.find(in_type);
  return it == slots_.end() ? nullptr : it->second;
}

bool reward_slot_group::add_count(int32_t in_type, int32_t in_value) {
  if (in_value < 1) return false;
  auto slot = get_slot(in_type);
  // The slot can still refuse, so true means that the slot itself accepted the value.
  return slot && slot->add_count(in_value);
}

bool reward_slot_group::reset() {
  for (auto& [t, slot] : slots_) (void)slot->reset();
  return true;
}

bool reward_slot_group::start_shake(int32_t in_type) {
  auto slot = get_slot(in_type);
  return slot && slot->start_shake();
}

void reward_slot_group::dispose() {
  if (is_disposed()) return;
  // The slots are cleared while the map still holds them; emptying the map afterwards makes
  // get_slot return null for every type.
  for (auto& [t, slot] : slots_) ::vesk::ui::util::gpu::util::clear_sprite(slot);
  slots_.clear();
  ui_sprite::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet_material
