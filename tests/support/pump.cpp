#include "support/pump.h"

#include <chrono>
#include <thread>

#include "platform/core/event_loop.h"

namespace vesk::test {

bool pump_until(const std::function<bool()>& in_done, double in_wall_ms, const std::function<void()>& in_step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(in_wall_ms);
  while (true) {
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

}  // namespace vesk::test
