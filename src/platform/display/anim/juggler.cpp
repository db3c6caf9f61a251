#include "platform/display/anim/juggler.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace vesk::platform {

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
    if (e.as_tween && e.as_tween->juggler_ == this) e.as_tween->juggler_ = nullptr;
}

void juggler::add_entry(entry in_entry) { entries_.push_back(std::move(in_entry)); }

void juggler::add(const std::shared_ptr<tween>& in_tween) {
  if (!in_tween || in_tween->juggler_ == this) return;
  if (in_tween->juggler_) in_tween->juggler_->remove(in_tween.get());
  in_tween->juggler_ = this;
  entry e;
  e.strong = in_tween;
  e.as_tween = in_tween.get();
  add_entry(std::move(e));
  if (in_tween->has_target_) by_target_[in_tween->target_].push_back(in_tween.get());
}

void juggler::add(const std::shared_ptr<delayed_call>& in_call) {
  if (!in_call || contains(in_call.get())) return;
  entry e;
  e.strong = in_call;
  e.as_call = in_call.get();
  add_entry(std::move(e));
}

void juggler::add(const std::shared_ptr<animatable>& in_object) {
  if (!in_object || in_object.get() == this) return;
  if (auto t = std::dynamic_pointer_cast<tween>(in_object)) return add(t);
  if (auto c = std::dynamic_pointer_cast<delayed_call>(in_object)) return add(c);
  if (contains(in_object.get())) return;
  entry e;
  e.weak = in_object;
  e.node = std::dynamic_pointer_cast<display_object>(in_object);
  add_entry(std::move(e));
}

void juggler::forget(entry& in_entry) {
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
  in_entry.dead = true;
  in_entry.as_tween = nullptr;
  in_entry.as_call = nullptr;
  // The object itself is released in compact(), never in the middle of its own step.
}

static const animatable* entry_object(const std::shared_ptr<animatable>& in_strong,
                                      const std::weak_ptr<animatable>& in_weak) {
  if (in_strong) return in_strong.get();
  auto p = in_weak.lock();
  return p.get();
}

bool juggler::remove(const animatable* in_object) {
  if (!in_object) return false;
  for (auto& e : entries_) {
    if (e.dead || entry_object(e.strong, e.weak) != in_object) continue;
    forget(e);
    if (depth_ == 0) compact();
    return true;
  }
  return false;
}

bool juggler::contains(const animatable* in_object) const {
  if (!in_object) return false;
  for (const auto& e : entries_) {
    if (e.dead) continue;
    if (e.as_tween && e.as_tween->is_complete()) continue;
    if (e.as_call && e.as_call->is_complete()) continue;
    if (entry_object(e.strong, e.weak) == in_object) return true;
  }
  return false;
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
    if (e.dead) continue;
    if (e.as_tween) e.as_tween->kill();
    forget(e);
  }
  by_target_.clear();
  if (depth_ == 0) compact();
}

int juggler::num_objects() const {
  int n = 0;
  for (const auto& e : entries_) {
    if (e.dead) continue;
    if (e.as_tween && e.as_tween->is_complete()) continue;
    if (e.as_call && e.as_call->is_complete()) continue;
    if (!e.strong && e.weak.expired()) continue;
    if (auto node = e.node.lock(); node && node->is_disposed()) continue;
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
  std::erase_if(entries_, [](const entry& e) { return e.dead; });
}

void juggler::advance_time(double in_seconds) {
  double dt = in_seconds * time_scale_;
  if (dt < 0) return;
  elapsed_time_ += dt;
  ++depth_;
  // Objects added during this step sit beyond n and first move on the next step.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].dead) continue;
    // Owned entries stay in the list (only marked) until compact(), so the plain pointer
    // lives through the step; others are locked for it.
    std::shared_ptr<animatable> locked;
    animatable* obj = entries_[i].strong.get();
    if (!obj) {
      locked = entries_[i].weak.lock();
      obj = locked.get();
    }
    if (!obj) {
      forget(entries_[i]);
      continue;
    }
    if (auto node = entries_[i].node.lock(); node && node->is_disposed()) {
      forget(entries_[i]);
      continue;
    }
    if (tween* t = entries_[i].as_tween; t && t->is_complete()) {
      forget(entries_[i]);
      continue;
    }
    obj->advance_time(dt);
    // The vector may have grown during the step; index again.
    entry& e = entries_[i];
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
