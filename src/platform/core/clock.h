#pragma once
// The process clock: monotonic milliseconds, epoch milliseconds, the local calendar
// date and the one seedable random source. The game runs on the real clock; tests
// install a fake_clock that only moves when told. Owned by the process, never freed.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vesk::platform {

struct local_date {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 Sunday .. 6 Saturday
  bool operator==(const local_date&) const = default;
};

class clock {
 public:
  virtual ~clock() = default;
  // Monotonic milliseconds since an arbitrary start; fractional.
  virtual double now_ms() const = 0;
  // Wall clock, milliseconds since 1970-01-01 UTC.
  virtual int64_t epoch_ms() const = 0;
  // The local calendar date of an epoch time (local time zone of the machine).
  virtual local_date local_date_of(int64_t in_epoch_ms) const;
  local_date today() const { return local_date_of(epoch_ms()); }
};

class real_clock final : public clock {
 public:
  double now_ms() const override;
  int64_t epoch_ms() const override;
};

// Moves only through advance()/set_*; both clocks move together.
class fake_clock final : public clock {
 public:
  explicit fake_clock(int64_t in_epoch_ms = 1'767'225'600'000LL) : epoch_(in_epoch_ms) {}
  double now_ms() const override { return now_; }
  int64_t epoch_ms() const override { return epoch_ + static_cast<int64_t>(now_); }
  // Local dates of the fake clock are read in UTC so tests do not depend on the machine.
  local_date local_date_of(int64_t in_epoch_ms) const override;
  void advance(double in_ms) {
    if (advance_guard_) advance_guard_();
    now_ += in_ms;
  }
  void set_epoch_ms(int64_t in_epoch_ms) { epoch_ = in_epoch_ms - static_cast<int64_t>(now_); }
  // Runs before every advance() of every fake clock while set (null: none). The tests of
  // real sockets set one that waits for the answers still on the wire, so that game time
  // never runs ahead of a server thread the machine has not scheduled yet.
  using advance_guard = void (*)();
  static void set_advance_guard(advance_guard in_guard) { advance_guard_ = in_guard; }

 private:
  static inline advance_guard advance_guard_ = nullptr;
  double now_ = 0;
  int64_t epoch_;
};

// The clock of a run that goes as fast as the machine allows: it moves only when the frame
// loop steps it, one frame at a time, so timers and frame times follow the frames and not
// the wall clock. Both clocks count whole milliseconds from their start: the monotonic one
// from 0, the wall clock from the given epoch time. Frame n reads n * 1000 / frames per
// second rounded down, so at 60 frames a second the frames last 16, 17 and 17 ms in turn:
// 1000/60 ms on average, with no drift over a long run. A timer set for a whole number of
// milliseconds falls due on an exact reading, so the frame it fires in is decided by whole
// numbers and not by the rounding of a fraction, and a run from the same start repeats
// frame for frame. Local dates are read in the machine's time zone, as on the real clock.
class stepped_clock final : public clock {
 public:
  stepped_clock(int in_frames_per_second, int64_t in_start_epoch_ms);
  double now_ms() const override { return static_cast<double>(elapsed_ms()); }
  int64_t epoch_ms() const override { return start_epoch_ + elapsed_ms(); }
  void step() { steps_.fetch_add(1, std::memory_order_relaxed); }

 private:
  // Read by the log on any thread while the frame loop steps it.
  int64_t elapsed_ms() const { return steps_.load(std::memory_order_relaxed) * 1000 / frames_per_second_; }

  int64_t frames_per_second_;
  int64_t start_epoch_;
  std::atomic<int64_t> steps_{0};
};

// The clock everything reads. Defaults to a real_clock.
clock& current_clock();
// Installs a clock (tests install a fake one); null restores the real clock.
void set_clock(std::shared_ptr<clock> in_clock);
// Convenience for tests: installs a fresh fake clock and returns it.
std::shared_ptr<fake_clock> install_fake_clock(int64_t in_epoch_ms = 1'767'225'600'000LL);

// Uniform random in [0, 1) from the one process-wide source.
double random();
// Uniform integer in [in_min, in_max] from the same source.
int random_int(int in_min, int in_max);
// Fixes the process-wide source: the same seed gives the same draws, ids included.
void seed_random(uint64_t in_seed);
// Random bytes for an id nobody should guess (the local player id, a local account): from
// the cryptographic source, or, once seed_random has fixed the process-wide source, from a
// stream of the same seed beside it (the game's draws stay as they were), so that a
// seeded run makes the same ids again. False when the cryptographic source fails.
bool random_id_bytes(unsigned char* out_bytes, std::size_t in_count);

}  // namespace vesk::platform
