#include "platform/display/anim/juggler.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace vesk::platform {

display_object* animatable::animated_node() { return dynamic_cast<display_object*>(this); }

juggler& juggler::main() {
  static juggler instance;
  return instance;
}

juggler& juggler::real_time() {
  static juggler instance;
  return instance;
}

void juggler::reset_defaults() {
  for (juggler* j : {&main(), &real_time()}) {
    j->purge();
    j->time_scale_ = 1;
    j->elapsed_time_ = 0;
    j->has_clock_reading_ = false;
  }
}

juggler::~juggler() {
  for (auto& e : entries_)
    if (e->as_tween && e->as_tween->juggler_ == this) e->as_tween->juggler_ = nullptr;
}

void juggler::add_entry(const animatable* in_object, entry in_entry) {
  // An entry still indexed under this address is a finished call or a gone object:
  // the new one takes its place.
  if (auto it = index_.find(in_object); it != index_.end()) forget(*it->second);
  in_entry.key = in_object;
  if (spare_entries_.empty()) {
    entries_.push_back(std::make_unique<entry>(std::move(in_entry)));
  } else {
    entries_.push_back(std::move(spare_entries_.back()));
    spare_entries_.pop_back();
    *entries_.back() = std::move(in_entry);
  }
  if (spare_index_nodes_.empty()) {
    index_.emplace(in_object, entries_.back().get());
  } else {
    auto node = std::move(spare_index_nodes_.back());
    spare_index_nodes_.pop_back();
    node.key() = in_object;
    node.mapped() = entries_.back().get();
    index_.insert(std::move(node));
  }
}

void juggler::add(const std::shared_ptr<tween>& in_tween) {
  if (!in_tween || in_tween->juggler_ == this) return;
  if (in_tween->juggler_) in_tween->juggler_->remove(in_tween.get());
  in_tween->juggler_ = this;
  entry e;
  e.strong = in_tween;
  e.as_tween = in_tween.get();
  add_entry(in_tween.get(), std::move(e));
  if (in_tween->has_target_) by_target_[in_tween->target_].push_back(in_tween.get());
}

void juggler::add(const std::shared_ptr<delayed_call>& in_call) {
  if (!in_call || contains(in_call.get())) return;
  entry e;
  e.strong = in_call;
  e.as_call = in_call.get();
  add_entry(in_call.get(), std::move(e));
}

void juggler::add(const std::shared_ptr<animatable>& in_object) {
  if (!in_object || in_object.get() == this) return;
  // Movie clips and emitters come here often: a display node is neither a tween nor a
  // call, so asking for the node settles it.
  display_object* node = in_object->animated_node();
  if (!node) {
    if (auto t = std::dynamic_pointer_cast<tween>(in_object)) return add(t);
    if (auto c = std::dynamic_pointer_cast<delayed_call>(in_object)) return add(c);
  }
  if (contains(in_object.get())) return;
  entry e;
  e.weak = in_object;
  e.node = node;
  add_entry(in_object.get(), std::move(e));
}

const juggler::entry* juggler::find_live(const animatable* in_object) const {
  auto it = index_.find(in_object);
  if (it == index_.end()) return nullptr;
  const entry* e = it->second;
  // A weakly held object may be gone and its address taken by a newer object.
  if (!e->strong && e->weak.lock().get() != in_object) return nullptr;
  return e;
}

juggler::entry* juggler::find_entry(const animatable* in_object) {
  auto it = index_.find(in_object);
  if (it == index_.end()) return nullptr;
  entry* e = it->second;
  if (e->strong || e->weak.lock().get() == in_object) return e;
  forget(*e);
  return nullptr;
}

void juggler::forget(entry& in_entry) {
  if (in_entry.dead) return;
  if (in_entry.as_tween) {
    tween* t = in_entry.as_tween;
    if (t->juggler_ == this) t->juggler_ = nullptr;
    if (t->has_target_) {
      auto it = by_target_.find(t->target_);
      if (it != by_target_.end()) {
        std::erase(it->second, t);
        if (it->second.empty()) by_target_.erase(it);
      }
    }
  }
  if (auto it = index_.find(in_entry.key); it != index_.end() && it->second == &in_entry) {
    if (spare_index_nodes_.size() < SPARE_LIMIT)
      spare_index_nodes_.push_back(index_.extract(it));
    else
      index_.erase(it);
  }
  in_entry.dead = true;
  in_entry.as_tween = nullptr;
  in_entry.as_call = nullptr;
  ++dead_count_;
  // The object itself is released in compact(), never in the middle of its own step.
}

bool juggler::remove(const animatable* in_object) {
  if (!in_object) return false;
  entry* e = find_entry(in_object);
  if (!e) return false;
  forget(*e);
  if (depth_ == 0) {
    // Outside a step the object is let go at once; the emptied entry waits for the
    // next compaction, which runs when the dead outnumber the living.
    auto released = std::move(e->strong);
    e->weak.reset();
    if (dead_count_ > 16 && dead_count_ * 2 > entries_.size()) compact();
  }
  return true;
}

bool juggler::contains(const animatable* in_object) const {
  if (!in_object) return false;
  const entry* e = find_live(in_object);
  if (!e) return false;
  if (e->as_tween && e->as_tween->is_complete()) return false;
  if (e->as_call && e->as_call->is_complete()) return false;
  return true;
}

void juggler::remove_tweens(const std::weak_ptr<void>& in_target) {
  auto it = by_target_.find(in_target);
  if (it == by_target_.end()) return;
  for (tween* t : it->second) t->kill();
}

bool juggler::contains_tweens(const std::weak_ptr<void>& in_target) const {
  auto it = by_target_.find(in_target);
  if (it == by_target_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [](const tween* t) { return !t->is_complete(); });
}

std::shared_ptr<delayed_call> juggler::delay_call(std::function<void()> in_fn, double in_seconds) {
  auto call = std::make_shared<delayed_call>(std::move(in_fn), in_seconds);
  add(call);
  return call;
}

void juggler::purge() {
  for (auto& e : entries_) {
    if (e->dead) continue;
    if (e->as_tween) e->as_tween->kill();
    forget(*e);
  }
  by_target_.clear();
  index_.clear();
  if (depth_ == 0) compact();
}

int juggler::num_objects() const {
  int n = 0;
  for (const auto& e : entries_) {
    if (e->dead) continue;
    if (e->as_tween && e->as_tween->is_complete()) continue;
    if (e->as_call && e->as_call->is_complete()) continue;
    if (!e->strong) {
      auto p = e->weak.lock();
      if (!p || (e->node && e->node->is_disposed())) continue;
    }
    ++n;
  }
  return n;
}

void juggler::take_over(tween* in_starting) {
  if (!in_starting->has_target_) return;
  auto it = by_target_.find(in_starting->target_);
  if (it == by_target_.end()) return;
  for (tween* other : it->second) {
    if (other == in_starting || !other->started_ || other->is_complete()) continue;
    for (const auto& p : in_starting->properties_) other->remove_property(p.name);
    if (!other->has_properties()) other->kill();
  }
}

void juggler::compact() {
  if (dead_count_ == 0) return;
  // The dead are let go after the list is whole again: freeing an object may reach back
  // into this juggler (and compact again, which then starts a list of its own).
  std::vector<std::unique_ptr<entry>> dead = std::move(dead_);
  dead.clear();
  size_t kept = 0;
  for (auto& e : entries_) {
    if (e->dead)
      dead.push_back(std::move(e));
    else
      entries_[kept++] = std::move(e);
  }
  entries_.resize(kept);
  dead_count_ = 0;
  for (auto& e : dead) {
    e->weak.reset();
    e->strong.reset();
  }
  // Emptied entries, and the room of the list, serve the objects added next.
  for (auto& e : dead) {
    if (spare_entries_.size() >= SPARE_LIMIT) break;
    *e = entry{};
    spare_entries_.push_back(std::move(e));
  }
  dead.clear();
  if (dead.capacity() > dead_.capacity()) dead_ = std::move(dead);
}

void juggler::advance_time(double in_seconds) {
  double dt = in_seconds * time_scale_;
  if (dt < 0) return;
  elapsed_time_ += dt;
  ++depth_;
  // Objects added during this step sit beyond n and first move on the next step.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // The entry stays where it is through the step even when the list grows.
    entry& e = *entries_[i];
    if (e.dead) continue;
    // Owned entries stay in the list (only marked) until compact(), so the plain pointer
    // lives through the step; others are locked for it.
    std::shared_ptr<animatable> locked;
    animatable* obj = e.strong.get();
    if (!obj) {
      locked = e.weak.lock();
      obj = locked.get();
      if (!obj || (e.node && e.node->is_disposed())) {
        forget(e);
        continue;
      }
    }
    if (tween* t = e.as_tween; t && t->is_complete()) {
      forget(e);
      continue;
    }
    obj->advance_time(dt);
    if (e.dead) continue;
    if ((e.as_tween && e.as_tween->is_complete()) || (e.as_call && e.as_call->is_complete())) forget(e);
  }
  --depth_;
  if (depth_ == 0) compact();
}

void juggler::advance_by_clock() {
  double now = current_clock().now_ms();
  if (!has_clock_reading_ || now < last_clock_ms_) {
    // First reading, or a new clock was installed: start counting from here.
    has_clock_reading_ = true;
    last_clock_ms_ = now;
    return;
  }
  double dt = (now - last_clock_ms_) / 1000.0;
  last_clock_ms_ = now;
  advance_time(dt);
}

}  // namespace vesk::platform
