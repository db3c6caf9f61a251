#pragma once
// A group of pooled effects of a few base types: idle effects wait in the pool (hidden,
// still children of their container) until a request takes one; a completed effect
// leaves the active list and goes back to the pool. Every effect the group made is
// disposed once with the group (an effect bears a second dispose by its container).
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
}

namespace vesk::obj::effect::ui {

class effect_abstract;

class effect_part_group_abstract {
 public:
  virtual ~effect_part_group_abstract();

  // The earliest pooled effect of that base type, taken out; none without one (a
  // disposed effect is never handed out).
  std::shared_ptr<effect_abstract> pop(int32_t in_base_type);
  // Keeps a new effect and pools it whenever it completes.
  void adopt(const std::shared_ptr<effect_abstract>& in_effect);
  // Records an effect as shown (active until it completes).
  bool item_push(const std::shared_ptr<effect_abstract>& in_effect);
  bool remove_item_using_obj(const effect_abstract* in_effect);
  // Puts the effect into the container: kept in place when already there, else moved
  // on top (layer -1) or to child position in_layer_index.
  static bool add_child(platform::display_object_container& in_container,
                        const std::shared_ptr<effect_abstract>& in_effect, int32_t in_layer_index);
  std::size_t pool_size() const { return pooled_count_; }
  std::size_t made_count() const { return made_.size(); }
  std::size_t active_count() const { return active_.size(); }
  // Disposes every effect made (pooled or on screen); harmless a second time.
  virtual void dispose();

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  // Back in the pool from a completion of the effect; a second completion before it is
  // handed out again pools it no second time.
  void take_back(effect_abstract* in_effect);

  // Every effect made, in the order made (they are disposed in that order).
  std::vector<std::shared_ptr<effect_abstract>> made_;
  // Which of them sit in the pool.
  std::unordered_map<const effect_abstract*, bool> pooled_;
  // The pooled effects of each base type, earliest first.
  std::unordered_map<int32_t, std::deque<effect_abstract*>> pool_;
  std::size_t pooled_count_ = 0;
  std::unordered_set<const effect_abstract*> active_;
};

}  // namespace vesk::obj::effect::ui
