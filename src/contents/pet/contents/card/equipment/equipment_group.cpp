/*
 * Keeps the two slots of a pet and the one selection they share. refresh stores the pet and
 * dungeon and passes them to both slots; a tap then arrives as a slot event and is sent on to the
 * ring or the ring pet panels, depending on which slot it came from. An inventory index of -1
 * marks an empty slot and separates the two tap handlers. selected_ points at one of the owned
 * slots or is null, so it must be cleared before they are.
 */
#include "contents/pet/contents/card/equipment/equipment_group.h"

#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/pet/contents/card/equipment/equipment_item.h"
#include "contents/pet/contents/card/equipment/ring_pet_item.h"
#include "platform/core/weak_call.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::equipment {

using kit = ::vesk::ui::util::gpu::util;

namespace {
// The equip state a slot's touch carries: the item is worn.
constexpr int32_t EQUIP_STATE_NONE = 0;
}  // namespace

std::shared_ptr<equipment_group> equipment_group::create(const std::shared_ptr<platform::texture>& in_check,
                                                         bool in_is_toggle_enable) {
  // The node must be owned by a shared_ptr before build asks for shared_from_this.
  auto group = platform::make_node<equipment_group>(in_is_toggle_enable);
  group->build(in_check);
  return group;
}

void equipment_group::build(const std::shared_ptr<platform::texture>& in_check) {
  ring_ = equipment_item::create(in_check);
  add_child(ring_);
  ring_pet_ = ring_pet_item::create(in_check);
  ring_pet_->set_x(static_cast<float>(stat_obj_item::SIZE + GAP));
  add_child(ring_pet_);
  std::weak_ptr<equipment_group> weak = std::static_pointer_cast<equipment_group>(shared_from_this());
  // The handlers capture raw slot pointers. The group owns both slots and dispose clears the
  // listeners before releasing them, which keeps the pointers valid while a handler can run.
  for (stat_obj_item* slot : {static_cast<stat_obj_item*>(ring_.get()), static_cast<stat_obj_item*>(ring_pet_.get())}) {
    listeners_.push_back(platform::listen(
        *slot, stat_obj_item::EVENT_CLICK,
        platform::weak_call(
            weak, [slot](equipment_group& in_self, const platform::common_event&) { in_self.on_click(*slot); })));
    listeners_.push_back(platform::listen(
        *slot, stat_obj_item::EVENT_CLICK_EMPTY,
        platform::weak_call(
            weak, [slot](equipment_group& in_self, const platform::common_event&) { in_self.on_click_empty(*slot); })));
  }
}

bool equipment_group::refresh(int32_t in_pet_index, int32_t in_dungeon_index) {
  // Kept because a later toggle needs to know which pet and which loadout to change.
  pet_index_ = in_pet_index;
  dungeon_index_ = in_dungeon_index;
  (void)ring_->refresh(in_pet_index, in_dungeon_index);
  (void)ring_pet_->refresh(in_pet_index, in_dungeon_index);
  return true;
}

bool equipment_group::unselect() {
  if (!selected_) return false;
  (void)selected_->unselect();
  selected_ = nullptr;
  return true;
}

void equipment_group::touch(const stat_obj_item& in_slot) const {
  // The slot's address tells the two kinds apart; ring and ring pet indexes go to different
  // panels.
  if (&in_slot == ring_.get())
    (void)::vesk::contents::equipment::api::screens().dispatch_touch(in_slot.inventory_index(), EQUIP_STATE_NONE);
  else
    ::vesk::contents::equipment::api::ring_pet_panels().dispatch_touch(in_slot.inventory_index(), EQUIP_STATE_NONE);
}

// Suppose the ring slot holds inventory 7 and nothing is selected. The first tap selects the slot
// and touches 7. The second finds it selected, touches 7 again and, with toggling on, unselects it
// and toggles 7. Tapping the other slot in between moves the selection there, so the ring needs
// two taps again.
void equipment_group::on_click(stat_obj_item& in_slot) {
  if (in_slot.inventory_index() == -1) return;
  if (selected_ != &in_slot) {
    (void)unselect();
    (void)in_slot.select();
    selected_ = &in_slot;
    touch(in_slot);
    return;
  }
  touch(in_slot);
  if (!is_toggle_enable_) return;
  // Copied before unselect acts on the slot, so the toggle works on the item that was tapped.
  const int32_t inventory = in_slot.inventory_index();
  (void)unselect();
  // The slot shows only what the pet wears in this loadout: the toggle takes it off.
  if (&in_slot == ring_.get())
    (void)::vesk::contents::equipment::api::screens().toggle_equip(inventory, UNIT_TYPE_PET, pet_index_, -1,
                                                                   dungeon_index_);
  else
    (void)::vesk::contents::equipment::api::ring_pet_panels().toggle_equip(inventory, pet_index_, dungeon_index_);
}

void equipment_group::on_click_empty(const stat_obj_item& in_slot) {
  if (in_slot.inventory_index() != -1) return;
  (void)unselect();
  (void)dispatch_event_with(&in_slot == ring_.get() ? EVENT_EMPTY_RING : EVENT_EMPTY_RING_PET);
}

void equipment_group::dispose() {
  if (is_disposed()) return;
  // Listeners go first and the selection next, so neither can refer to a slot that has been
  // released.
  listeners_.clear();
  selected_ = nullptr;
  ring_ = kit::clear_sprite(ring_);
  ring_pet_ = kit::clear_sprite(ring_pet_);
  is_toggle_enable_ = true;
  pet_index_ = -1;
  dungeon_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card::equipment
