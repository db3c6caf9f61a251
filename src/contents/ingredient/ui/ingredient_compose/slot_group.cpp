/*
 * Builds a row of four slots, one per type, and turns a click on any of them into an event of its
 * own, so that the owner listens to the group alone. A refresh is passed on to each slot, which
 * reads its own count.
 */
#include "contents/ingredient/ui/ingredient_compose/slot_group.h"

#include "contents/ingredient/ui/ingredient_compose/slot_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::ingredient_compose {

std::shared_ptr<slot_group> slot_group::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<slot_group>();
  out->build(in_atlas);
  return out;
}

slot_group::~slot_group() = default;

void slot_group::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  for (int32_t t = 0; t < 4; ++t) {
    auto& s = slots_[static_cast<std::size_t>(t)];
    // The index is also the type, which get_slot relies on. Type 3 sits at x 180.
    s = slot_item::create(t, in_atlas);
    s->set_position(STEP * t, 0);
    add_child(s);
    clicks_[static_cast<std::size_t>(t)] =
        platform::listen(*s, slot_item::EVENT_CLICK, [this](const platform::common_event& e) {
          if (const auto* type = e.get<int32_t>()) dispatch_event_with(EVENT_CHANGE_TARGET, *type);
        });
  }
}

bool slot_group::refresh() {
  for (auto& s : slots_)
    if (s) (void)s->refresh();
  return true;
}

void slot_group::dispose() {
  if (is_disposed()) return;
  // The click callbacks hold a raw this, so they are dropped before the slots they listen to.
  for (auto& c : clicks_) c.reset();
  for (auto& s : slots_) s = ::vesk::ui::util::gpu::util::clear_sprite(s);
  display_object_container::dispose();
}

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
