#pragma once
// The start-up list: every installer joins it by itself, from a namespace-scope constant
// of its own source (VESK_START_UP), so that adding a feature edits no shared list. The
// wiring steps (the hooks' shares, and the kinds that VESK_STAGE_KIND, VESK_LOBBY_MENU,
// VESK_REWARD_TYPE and VESK_POPUP_WINDOW register) run as they join, while the program
// starts; the game runs the rest once at start-up, phase by phase: first every provider of a
// service, then every feature's save groups, resets, enter-game steps and menus.
// Within a phase the steps run in the order of their owners' names, so the order does not
// depend on the order in which the linker placed the sources. Process-wide; the joined steps
// are wiring and stay for the process.
//
// A registration only runs when its object file is part of the program: the game's layers
// are shared libraries (every object is loaded), and the static build links the game
// library whole (CMake's VESK_GAME_LINK), as the service slots need too.
#include <string>
#include <vector>

namespace vesk::logic::services {

enum class start_up_phase {
  // the shares of the hooks (registry::join): each step runs as it joins, while the program
  // starts, so that every program (a test's too) holds them whatever it installs
  wiring,
  providers,  // the services a package provides to the layers below (registry::install)
  features,   // save groups (bind), resets, enter-game steps, menus
};

class start_up_list {
 public:
  using step = void (*)();
  // Joins in_step under in_owner for a phase; joining again under the same owner and phase
  // replaces the step. A wiring step runs here, as it joins. Answers true so that a
  // namespace-scope constant can hold the call.
  static bool join(start_up_phase in_phase, const char* in_owner, step in_step);
  // Runs every step of the phase, in the order of the owners' names; the wiring steps ran
  // as they joined and do not run again.
  static void run(start_up_phase in_phase);
  // Runs one owner's step of the phase (a test that wires a single package); false when
  // that owner joined none. A wiring step does not run again.
  static bool run(start_up_phase in_phase, const std::string& in_owner);
  // The owners that joined the phase, in running order.
  static std::vector<std::string> owners(start_up_phase in_phase);
};

}  // namespace vesk::logic::services

// Joins FN (a function of no arguments) to the start-up list under OWNER (a plain name,
// unique across the program for that phase) in PHASE (wiring, providers or features).
// Write it at namespace scope in the installer's own source.
#define VESK_START_UP(PHASE, OWNER, FN)                                                                         \
  namespace {                                                                                                   \
  [[maybe_unused]] const bool vesk_start_up_##PHASE##_##OWNER =                                                 \
      ::vesk::logic::services::start_up_list::join(::vesk::logic::services::start_up_phase::PHASE, #OWNER, FN); \
  }
