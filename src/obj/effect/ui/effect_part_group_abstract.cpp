/*
 * Lends out effects by base type and takes them back when they complete. made_ owns the effects,
 * while the pool, the flags and the active set hold bare pointers that stay valid only as long as
 * made_ keeps them. An effect is adopted once, then moves between use and pool through pop and its
 * completion event.
 */
#include "obj/effect/ui/effect_part_group_abstract.h"

#include "obj/effect/ui/effect_abstract.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui {

effect_part_group_abstract::~effect_part_group_abstract() { dispose(); }

std::shared_ptr<effect_abstract> effect_part_group_abstract::pop(int32_t in_base_type) {
  if (in_base_type < 0) return nullptr;
  auto bucket = pool_.find(in_base_type);
  if (bucket == pool_.end()) return nullptr;
  auto& waiting = bucket->second;
  while (!waiting.empty()) {
    effect_abstract* e = waiting.front();
    waiting.pop_front();
    --pooled_count_;
    // Cleared even for a disposed effect, so the flag agrees with the queue it has just left.
    pooled_[e] = false;
    // Disposed by its container meanwhile: base type -1, left out for good.
    if (e->base_type() == in_base_type) return std::static_pointer_cast<effect_abstract>(e->shared_from_this());
  }
  return nullptr;
}

// A new effect starts outside the pool, since the caller is about to show it. Adopting it again is
// ignored, which avoids a second listener.
void effect_part_group_abstract::adopt(const std::shared_ptr<effect_abstract>& in_effect) {
  if (!in_effect || pooled_.contains(in_effect.get())) return;
  made_.push_back(in_effect);
  pooled_.emplace(in_effect.get(), false);
  effect_abstract* raw = in_effect.get();
  child_listeners_.push_back(
      platform::listen(*in_effect, effect_abstract::EVENT_COMPLETE, [this, raw](const platform::common_event&) {
        raw->hide();
        // Does nothing for effects that were never passed to item_push.
        remove_item_using_obj(raw);
        take_back(raw);
      }));
}

void effect_part_group_abstract::take_back(effect_abstract* in_effect) {
  auto it = pooled_.find(in_effect);
  if (it == pooled_.end() || it->second || in_effect->base_type() < 0) return;
  it->second = true;
  pool_[in_effect->base_type()].push_back(in_effect);
  ++pooled_count_;
}

bool effect_part_group_abstract::item_push(const std::shared_ptr<effect_abstract>& in_effect) {
  if (!in_effect) return false;
  active_.insert(in_effect.get());
  return true;
}

bool effect_part_group_abstract::remove_item_using_obj(const effect_abstract* in_effect) {
  return active_.erase(in_effect) > 0;
}

bool effect_part_group_abstract::add_child(platform::display_object_container& in_container,
                                           const std::shared_ptr<effect_abstract>& in_effect, int32_t in_layer_index) {
  // in_layer_index is ignored in this case.
  if (in_effect->parent() == &in_container) return true;
  in_effect->remove_from_parent();
  if (in_layer_index < 0)
    in_container.add_child(in_effect);
  else
    in_container.add_child_at(in_effect, static_cast<int>(in_layer_index));
  return true;
}

void effect_part_group_abstract::dispose() {
  pool_.clear();
  pooled_.clear();
  pooled_count_ = 0;
  active_.clear();
  // Moved to a local list, so a nested dispose finds nothing left to do.
  auto made = std::move(made_);
  made_.clear();
  // Listeners go before the effects are disposed, so no late completion can put one back in the
  // pool.
  child_listeners_.clear();
  for (const auto& e : made) {
    e->remove_from_parent();
    e->dispose();
  }
}

}  // namespace vesk::obj::effect::ui
