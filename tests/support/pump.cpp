/*
 * Drives the event loop or a test's own step until a condition holds, bounded by real time or by a
 * step count. It also supplies the guard that makes fake-clock advances wait for HTTP transfers.
 * The guard subtracts the requests that registered sources report as held and those an earlier
 * wait gave up on.
 */
#include "support/pump.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/http.h"

namespace vesk::test {

namespace {

std::map<int, std::function<std::size_t()>>& held_sources() {
  static std::map<int, std::function<std::size_t()>> sources;
  return sources;
}

std::size_t held_total() {
  std::size_t total = 0;
  for (const auto& [id, count] : held_sources()) total += count();
  return total;
}

// Transfers given up on by an earlier wait: later waits do not wait for them again.
std::size_t stuck = 0;

void wait_for_the_wire() {
  auto& http = platform::http_client::getInstance();
  // Lowers the mark as abandoned transfers end: with stuck at 2 and 1 left, it becomes 1, so that
  // a new request is not taken for an abandoned one.
  if (http.on_the_wire() < stuck) stuck = http.on_the_wire();
  if (http.on_the_wire() == 0) return;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(WIRE_WAIT_LIMIT_MS);
  // With 3 on the wire, 1 held and 1 stuck, 3 > 2 keeps waiting until one ends.
  while (http.on_the_wire() > held_total() + stuck) {
    if (std::chrono::steady_clock::now() >= deadline) {
      std::fprintf(stderr,
                   "test clock: %zu request(s) still on the wire after %.0f ms of real time; game time moves on\n",
                   http.on_the_wire(), WIRE_WAIT_LIMIT_MS);
      stuck = http.on_the_wire();
      return;
    }
    http.advance_transfers(5);
  }
}

}  // namespace

bool pump_until(const std::function<bool()>& in_done, double in_wall_ms, const std::function<void()>& in_step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(in_wall_ms);
  while (true) {
    // Asked before the deadline, so even a limit of 0 checks the condition once.
    if (in_done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (in_step)
      in_step();
    else
      platform::event_loop::getInstance().step_frame();
    std::this_thread::yield();
  }
}

void pump_for(double in_wall_ms) {
  pump_until([] { return false; }, in_wall_ms);
}

bool steps_until(const std::function<bool()>& in_done, int in_max_steps, const std::function<void()>& in_step) {
  for (int i = 0; i < in_max_steps; ++i) {
    if (in_done()) return true;
    in_step();
  }
  return in_done();
}

void hold_game_time_for_the_wire() { platform::fake_clock::set_advance_guard(&wait_for_the_wire); }

int add_held_source(std::function<std::size_t()> in_count) {
  static int next_id = 0;
  // Ids start at 1 and are not reused, so removing an old id cannot drop a newer source.
  held_sources().emplace(++next_id, std::move(in_count));
  return next_id;
}

void remove_held_source(int in_id) { held_sources().erase(in_id); }

}  // namespace vesk::test
