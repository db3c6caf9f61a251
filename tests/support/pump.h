#pragma once
// The wall-clock pump for real sockets: it needs nothing above the platform, so the test
// binaries that link the core libraries alone use it too (support/harness.h includes it).
#include <cstddef>
#include <functional>

namespace vesk::test {

// Steps the event loop (HTTP completions arrive through it), or runs in_step when given
// (a test's own frame, or a platform piece polled by itself), until in_done holds or
// in_wall_ms of real time pass; only yields between steps, never sleeps.
bool pump_until(const std::function<bool()>& in_done, double in_wall_ms = 5000,
                const std::function<void()>& in_step = nullptr);
// Steps the event loop for in_wall_ms of real time (to show that nothing arrives).
void pump_for(double in_wall_ms);
// Runs in_step (a test's game frame) until in_done holds, at most in_max_steps times; true
// when it holds (asked before each step and once more at the end). With game time held for
// the wire (below), how many frames a condition takes does not depend on the machine's
// speed, so a bound in frames fails alike on a fast and on a loaded machine.
bool steps_until(const std::function<bool()>& in_done, int in_max_steps, const std::function<void()>& in_step);

// Game time waits for the wire. The loopback servers of the tests call this when they
// start: from then on every advance of a fake clock first waits, on real time, until no
// network transfer of the HTTP client is still on its way, except the ones a test server
// holds unanswered on purpose. So an answer always reaches the game in the frame after
// its request was sent, however slowly the machine schedules the server's thread, and
// the game's own reply timers (game time) expire only where a test holds the answer.
// A transfer still on the wire after WIRE_WAIT_LIMIT_MS of real time is reported on
// standard error and game time moves on, so a server that never answers cannot hang a test.
void hold_game_time_for_the_wire();
inline constexpr double WIRE_WAIT_LIMIT_MS = 30000;

// A test server's count of the requests it holds unanswered on purpose (called on the
// test's thread; it must be safe against the server's own thread). The source is known
// until remove_held_source(the returned id).
int add_held_source(std::function<std::size_t()> in_count);
void remove_held_source(int in_id);

}  // namespace vesk::test
