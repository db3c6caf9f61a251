#pragma once
// A holder of at most one pending delayed call on the process timer, so that its
// owner can cancel or replace what it scheduled. The delay is real time: game speed,
// pause and the game clock do not touch it. Going away cancels the pending call, so
// a call can never run after the holder's owner has been destroyed.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace vesk::logic::util {

class timeout_obj {
 public:
  timeout_obj() = default;
  ~timeout_obj() { clear_timeout(); }
  timeout_obj(const timeout_obj&) = delete;
  timeout_obj& operator=(const timeout_obj&) = delete;

  // False for an empty function or a delay below 1 ms (an earlier pending call then
  // stays pending); otherwise replaces the pending call. Extra arguments (at most ten)
  // are passed to the function in order when it runs.
  bool set_timeout(std::function<void()> in_fn, double in_delay_ms);
  template <class F, class... Args>
  requires(sizeof...(Args) > 0) bool set_timeout(F in_fn, double in_delay_ms, Args... in_args) {
    if (in_delay_ms < 1) return false;
    if constexpr (sizeof...(Args) > 10) {
      clear_timeout();
      throw std::invalid_argument("[timeout obj] Too many params!(max is 10)");
    } else {
      return set_timeout(
          [fn = std::move(in_fn), args = std::make_tuple(std::move(in_args)...)]() mutable { std::apply(fn, args); },
          in_delay_ms);
    }
  }

  // False when nothing was scheduled; otherwise cancels and answers true.
  bool clear_timeout();
  bool clear() {
    clear_timeout();
    return true;
  }
  // True from a successful set_timeout until clear_timeout, also after the call ran.
  bool is_playing() const { return id_ != -1; }
  int64_t id() const { return id_; }

 private:
  int64_t id_ = -1;
};

}  // namespace vesk::logic::util
