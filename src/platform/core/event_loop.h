#pragma once
// The one event loop of the process: one-shot timers against the process clock,
// per-frame callbacks, and the frame step the application (or a test) drives.
// Everything runs on the calling thread. A timer set while timers are firing never
// fires in the same pass; timers fire in due order (ties in the order they were set).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vesk::platform {

class event_loop {
 public:
  using timer_id = uint64_t;
  using frame_id = uint64_t;
  using frame_fn = std::function<void()>;

  static event_loop& getInstance();

  // Runs in_fn once, in_delay_ms (fractional; <= 0 means "next pass") from now.
  timer_id set_timeout(std::function<void()> in_fn, double in_delay_ms);
  // False when the id is unknown or already fired.
  bool clear_timeout(timer_id in_id);
  bool has_timeout(timer_id in_id) const;
  std::size_t pending_timeouts() const { return timers_.size(); }
  // Due time of the earliest timer, or a negative value when none is pending.
  double next_due_ms() const;

  // Per-frame callbacks run in the order of their priority (lower first), then of
  // registration. Pollers (HTTP, reachability) use a low priority so their results
  // reach this frame's logic.
  frame_id add_frame_callback(frame_fn in_fn, int in_priority = 0);
  bool remove_frame_callback(frame_id in_id);

  // Fires every timer due at the current clock time, set before this call.
  void run_timers();
  // Between two frames: fires the timers as they fall due until the clock reaches
  // in_until_ms, handing the time to wait (ms) to in_wait in between, so that a chain of
  // short timers (a step of 1 or 3 ms per table or save group at boot) runs at its own
  // pace rather than one step a frame. A timer set while timers fire waits for the
  // next pass, as in run_timers.
  void run_timers_until(double in_until_ms, const std::function<void(double)>& in_wait);
  // One frame: due timers, then the frame callbacks.
  void step_frame();
  // Runs in_count frames back to back (the caller moves the clock between them if needed).
  void run_frames(int in_count);

  // Drops every timer and frame callback (tests).
  void clear();

 private:
  event_loop() = default;

  struct timer {
    double due;
    uint64_t seq;
    std::function<void()> fn;
  };
  struct frame_entry {
    frame_id id;
    int priority;
    frame_fn fn;
    bool removed = false;
  };

  uint64_t next_id_ = 1;
  uint64_t next_seq_ = 1;
  // Ordered by (due time, sequence); the id finds the entry for cancellation.
  std::map<std::pair<double, uint64_t>, timer_id> queue_;
  std::map<timer_id, timer> timers_;
  std::vector<std::shared_ptr<frame_entry>> frames_;
};

}  // namespace vesk::platform
