/*
 * Keeps each timer in two maps that must change together: queue_ orders by due time and sequence,
 * while timers_ finds the callback by id. step_frame fires due timers and then walks the frame
 * callbacks; run_timers_until serves timers between frames. Callbacks may re-enter the loop, so
 * timers are detached and frame entries copied before anything runs.
 */
#include "platform/core/event_loop.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"

namespace vesk::platform {

event_loop& event_loop::getInstance() {
  static event_loop instance;
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

event_loop::timer_id event_loop::set_timeout(std::function<void()> in_fn, double in_delay_ms) {
  timer_id id = next_id_++;
  // std::max also yields 0 for a NaN delay; a NaN due time would break the ordering of queue_.
  double due = current_clock().now_ms() + std::max(0.0, in_delay_ms);
  uint64_t seq = next_seq_++;
  timers_.emplace(id, timer{due, seq, std::move(in_fn)});
  queue_.emplace(std::make_pair(due, seq), id);
  return id;
}

bool event_loop::clear_timeout(timer_id in_id) {
  auto it = timers_.find(in_id);
  if (it == timers_.end()) return false;
  queue_.erase({it->second.due, it->second.seq});
  timers_.erase(it);
  return true;
}

bool event_loop::has_timeout(timer_id in_id) const { return timers_.count(in_id) != 0; }

double event_loop::next_due_ms() const { return queue_.empty() ? -1.0 : queue_.begin()->first.first; }

event_loop::frame_id event_loop::add_frame_callback(frame_fn in_fn, int in_priority) {
  auto entry = std::make_shared<frame_entry>(frame_entry{next_id_++, in_priority, std::move(in_fn)});
  // upper_bound lands after equal priorities, which keeps registration order: adding 0 to -100, 0,
  // 5 inserts just before the 5.
  auto pos = std::upper_bound(frames_.begin(), frames_.end(), in_priority,
                              [](int p, const std::shared_ptr<frame_entry>& e) { return p < e->priority; });
  frames_.insert(pos, entry);
  return entry->id;
}

bool event_loop::remove_frame_callback(frame_id in_id) {
  auto it = std::find_if(frames_.begin(), frames_.end(), [&](auto& e) { return e->id == in_id; });
  if (it == frames_.end()) return false;
  (*it)->removed = true;  // a walk in progress skips it
  frames_.erase(it);
  return true;
}

void event_loop::run_timers() {
  double now = current_clock().now_ms();
  // Only timers set before this pass may fire in it.
  uint64_t seq_limit = next_seq_;
  for (;;) {
    // Earliest timer due now that was set before this pass; ones set during it wait.
    auto it = queue_.begin();
    while (it != queue_.end() && it->first.first <= now && it->first.second >= seq_limit) ++it;
    if (it == queue_.end() || it->first.first > now) break;
    timer_id id = it->second;
    // Both entries go before the callback runs, so clearing its own id returns false. The search
    // then restarts from begin(), since the callback may have changed the queue.
    queue_.erase(it);
    auto node = timers_.extract(id);
    if (node.empty()) continue;
    auto fn = std::move(node.mapped().fn);
    if (fn) fn();
  }
}

void event_loop::run_timers_until(double in_until_ms, const std::function<void(double)>& in_wait) {
  for (;;) {
    const double now = current_clock().now_ms();
    if (now >= in_until_ms) return;
    const double due = next_due_ms();
    if (due >= 0 && due <= now) {
      run_timers();
      continue;
    }
    // With now 100, an end of 116 and a timer due at 103, the wait is 3 ms. A timer due exactly at
    // 116 stays pending, since reaching the end returns first.
    const double until = due >= 0 && due < in_until_ms ? due : in_until_ms;
    if (in_wait) in_wait(until - now);
    // A wait that moves no clock would never reach the end.
    if (current_clock().now_ms() <= now) return;
  }
}

void event_loop::step_frame() {
  run_timers();
  // The copied pointers keep an entry alive while its callback removes itself; callbacks added
  // during the walk first run in the next frame.
  auto snapshot = frames_;
  for (auto& entry : snapshot) {
    if (!entry->removed && entry->fn) entry->fn();
  }
}

void event_loop::run_frames(int in_count) {
  for (int i = 0; i < in_count; ++i) step_frame();
}

void event_loop::clear() {
  queue_.clear();
  timers_.clear();
  for (auto& e : frames_) e->removed = true;
  frames_.clear();
}

}  // namespace vesk::platform
