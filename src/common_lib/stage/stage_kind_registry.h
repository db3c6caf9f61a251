#pragma once
// The stage kinds' registry: each stage kind's own source registers one descriptor (its stage
// ids, each with its game type if it is a dungeon kind, and its maker) from a namespace-scope
// constant (VESK_STAGE_KIND), so that adding a stage kind edits no shared list. The display
// root's stage factory and the stage-id/game-type converter read it; the display root reports
// at start-up, by name, every id of stage_enum that no kind registered. The registry lives in
// a function-local static, so it is complete for any lookup made after the program's static
// initialization, whatever the order of the sources. The descriptors stay for the process.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/start_up.h"

namespace vesk::common_lib::stage {

class stage_abstract;

// One stage id of a kind and the game type (logic::game::game_enum) it plays; -1 for a stage
// that is no dungeon kind of its own (the lobby, the daily dungeon, the PvP tower).
struct stage_kind_id {
  unsigned id = 0;
  int game_type = -1;
};

struct stage_kind_descriptor {
  // The ids the kind's stage object answers (one object per id).
  std::vector<stage_kind_id> ids;
  std::shared_ptr<stage_abstract> (*make)() = nullptr;
};

class stage_kind_registry {
 public:
  // Registers the kind's descriptor; a later one naming an id already registered takes that
  // id over. True, so that a namespace-scope constant can hold the call.
  static bool add(stage_kind_descriptor in_descriptor);
  // Takes the id out and answers its entry (none when nothing registered it); a test that
  // shows a missing id puts it back with add.
  static std::optional<stage_kind_descriptor> remove(unsigned in_id);
  // A new stage object for the id; nullptr for an id nothing registered.
  static std::shared_ptr<stage_abstract> make(unsigned in_id);
  // The id's game type; -1 for an id without one or that nothing registered.
  static int game_type(unsigned in_id);
  // The stage id that plays the game type; -1 when none does (and for -1).
  static int stage_id(int in_game_type);
  // The names of stage_enum's ids that nothing registered.
  static std::vector<std::string> missing();
  // Logs one warning per id that nothing registered; true when none is missing.
  static bool report_missing();
};

}  // namespace vesk::common_lib::stage

// Registers a stage kind's descriptor (a stage_kind_descriptor's designated initializers) under
// NAME, unique among the stage kinds. Write it at namespace scope in the stage kind's own source;
// it joins the start-up list as the wiring step "stage_kind:NAME", which runs as it joins.
#define VESK_STAGE_KIND(NAME, ...)                                                                   \
  namespace {                                                                                        \
  [[maybe_unused]] const bool vesk_stage_kind_##NAME = ::vesk::logic::services::start_up_list::join( \
      ::vesk::logic::services::start_up_phase::wiring, "stage_kind:" #NAME, [] {                     \
        (void)::vesk::common_lib::stage::stage_kind_registry::add(                                   \
            ::vesk::common_lib::stage::stage_kind_descriptor{__VA_ARGS__});                          \
      });                                                                                            \
  }
