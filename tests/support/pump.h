#pragma once
// The wall-clock pump for real sockets: it needs nothing above the platform, so the test
// binaries that link the core libraries alone use it too (support/harness.h includes it).
#include <functional>

namespace vesk::test {

// Steps the event loop (HTTP completions arrive through it), or runs in_step when given
// (a test's own frame, or a platform piece polled by itself), until in_done holds or
// in_wall_ms of real time pass; only yields between steps, never sleeps.
bool pump_until(const std::function<bool()>& in_done, double in_wall_ms = 5000,
                const std::function<void()>& in_step = nullptr);
// Steps the event loop for in_wall_ms of real time (to show that nothing arrives).
void pump_for(double in_wall_ms);

}  // namespace vesk::test
