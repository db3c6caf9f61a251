#pragma once
// A group of pooled effects of a few base types: idle effects wait in the pool (hidden,
// still children of their container) until a request takes one; a completed effect
// goes back to the pool. Every effect the group made is disposed once with the group.
// TODO: the stage's effect group (requests by effect id, the sprite, skeletal and
// particle groups, delays and layer routing) builds on this and is not built yet.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::obj::effect::ui {

class effect_abstract;

class effect_part_group_abstract {
 public:
  virtual ~effect_part_group_abstract();

  // The earliest pooled effect of that base type, taken out; none without one.
  std::shared_ptr<effect_abstract> pop(int32_t in_base_type);
  // Keeps a new effect and pools it whenever it completes.
  void adopt(const std::shared_ptr<effect_abstract>& in_effect);
  std::size_t pool_size() const { return pool_.size(); }
  std::size_t made_count() const { return made_.size(); }
  // Disposes every effect made (pooled or on screen); harmless a second time.
  void dispose();

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  std::vector<std::shared_ptr<effect_abstract>> pool_;
  std::vector<std::shared_ptr<effect_abstract>> made_;
};

}  // namespace vesk::obj::effect::ui
