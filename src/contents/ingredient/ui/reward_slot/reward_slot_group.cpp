/*
 * Holds four counters in a row, indexed by type, and links them to the ingredient manager in both
 * directions. Shake events from the manager reach a slot through get_slot(), and store_positions()
 * reports back where the slots stand. Counts come in through add_count().
 */
#include "contents/ingredient/ui/reward_slot/reward_slot_group.h"

#include "contents/ingredient/logic/ingredient_manager.h"
#include "contents/ingredient/ui/reward_slot/reward_slot.h"
#include "logic/util/position.h"
#include "platform/core/event_loop.h"
#include "platform/core/weak_call.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::reward_slot {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<reward_slot_group> reward_slot_group::create() {
  // build() calls shared_from_this(), which works only once a shared pointer owns the node, so it
  // can't run in the constructor.
  auto out = platform::make_node<reward_slot_group>();
  out->build();
  return out;
}

reward_slot_group::~reward_slot_group() = default;

void reward_slot_group::build() {
  set_visible(false);
  for (int32_t t = 0; t < 4; ++t) {
    auto& s = slots_[static_cast<std::size_t>(t)];
    s = reward_slot::create(t);
    // x = 0, 70, 140, 210: slots 60 wide with gaps of 10.
    s->set_position(STEP * t, 0);
    add_child(s);
  }
  (void)add_event();
  // The owner places the row and adds it to its screen first.
  std::weak_ptr<reward_slot_group> weak = std::static_pointer_cast<reward_slot_group>(shared_from_this());
  // Positions are read 10 ms later, once the row has its place. The weak pointer lets the row go
  // away before then.
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto self = weak.lock(); self && !self->is_disposed()) (void)self->store_positions();
      },
      POS_DELAY_MS);
}

bool reward_slot_group::add_event() {
  // One listener at most; a second would restart each shake twice.
  if (shake_listener_.active()) return false;
  std::weak_ptr<reward_slot_group> weak = std::static_pointer_cast<reward_slot_group>(shared_from_this());
  shake_listener_ = platform::listen(
      logic::ingredient_manager::getInstance(), logic::ingredient_manager::EVENT_SLOT_SHAKE,
      platform::weak_call(weak, [](reward_slot_group& in_self, const platform::common_event& in_event) {
        const auto* type = in_event.get<int32_t>();
        // A payload that is not an int32_t is ignored.
        if (!type) return;
        if (auto slot = in_self.get_slot(*type)) (void)slot->start_shake();
      }));
  return true;
}

bool reward_slot_group::remove_event() {
  if (!shake_listener_.active()) return false;
  shake_listener_.reset();
  return true;
}

std::shared_ptr<reward_slot> reward_slot_group::get_slot(int32_t in_type) const {
  // Types 0 to 3 pass; -1 or 4 gives null, which callers must check.
  if (in_type < 0 || in_type >= static_cast<int32_t>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(in_type)];
}

bool reward_slot_group::add_count(int32_t in_type, int32_t in_value) {
  if (in_value < 1) return false;
  auto slot = get_slot(in_type);
  return slot && slot->add_count(in_value);
}

bool reward_slot_group::reset() {
  for (auto& s : slots_)
    if (s) (void)s->reset();
  return true;
}

bool reward_slot_group::store_positions() {
  auto& manager = logic::ingredient_manager::getInstance();
  for (auto& s : slots_) {
    if (!s) continue;
    ::vesk::logic::util::position pos;
    // Root coordinates include the row's own place, so moving the row calls for storing them
    // again.
    kit::get_root_pos(s.get(), &pos);
    (void)manager.set_pos_info(s->type(), pos.x, pos.y);
  }
  return true;
}

void reward_slot_group::dispose() {
  if (is_disposed()) return;
  (void)remove_event();
  // The listener is gone by now, so no shake event reaches a slot being cleared.
  for (auto& s : slots_) s = kit::clear_sprite(s);
  ui_sprite::dispose();
}

}  // namespace vesk::contents::ingredient::ui::reward_slot
