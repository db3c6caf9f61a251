#pragma once
// The test harness of every test binary that links the game: the reset of the whole
// process, the frame step the application runs, and (from support/pump.h) the
// wall-clock pump for real sockets.
#include <functional>
#include <initializer_list>

#include "support/pump.h"

namespace vesk::platform {
class display_stage;
}

namespace vesk::test {

// One frame of the sixty a second the game runs at.
inline constexpr double FRAME_MS = 1000.0 / 60.0;

// Puts every process-wide manager back to its start: the installed services, every
// manager of the reset registry (newest first) and the static slots that are not
// managers (build settings, screen metrics, layer and stage slots, animation clocks,
// the text table the hub loads when it is made).
// The fake clock and the local store stay as the fixture set them.
void reset_all();

// Runs the provider steps of the named packages of the start-up list (a test that wires a
// few services, not the whole game). A name that joined no provider step fails the test.
void install_providers_of(std::initializer_list<const char*> in_owners);
// The providers of the unit package's services: the unit records and the enemy side made
// of the kinds' shares, the player's side, the monster rules, the shots, the learned
// skills and the battle registry's units.
void install_unit_providers();

// Makes the game's frame clocks count from the current time (after the fixture set up
// its clock and tree), so that the first frame is a whole frame.
void start_clocks();

// One frame as the application runs it: moves the fake clock (when one is installed)
// by in_ms, then the application's own frame step over in_stage (null: no display).
// in_game_clock runs the game's frame clock in the step, for a tree without the GPU root
// (which runs it itself from its frame listener).
void frame(platform::display_stage* in_stage, double in_ms, bool in_game_clock = true);
// Frames of in_step_ms (the last one shorter) until in_ms have passed.
void run_for(platform::display_stage* in_stage, double in_ms, double in_step_ms, bool in_game_clock = true);
// Frames of in_step_ms over in_stage until in_done holds (asked before each frame and once
// more at the end); false when it still does not after in_max_ms of frames.
bool frames_until(platform::display_stage* in_stage, const std::function<bool()>& in_done, double in_max_ms,
                  double in_step_ms = 1000.0 / 60, bool in_game_clock = true);
// The same bounded by a count of frames.
bool frames_until(platform::display_stage* in_stage, const std::function<bool()>& in_done, int in_max_frames,
                  double in_step_ms = 1000.0 / 60, bool in_game_clock = true);

}  // namespace vesk::test
