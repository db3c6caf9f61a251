#pragma once
// The stage kinds' registry: each stage id's own kind registers one descriptor from a
// namespace-scope constant in the kind's source (VESK_STAGE_KIND), holding every fact of the
// id: its game type, its group of battle stages, whether heroes fight in it, its party rule,
// its camera mode, when its heroes may level up in battle, its dungeon record, the scenery its
// stage fixes and its maker.
// Nothing else lists the ids: the stage registry (stage_manager) builds what is registered, in
// the order the groups give, and its group predicates read the descriptors; the
// stage-id/game-type converter, the dungeon records and the battle HUD read them too. The
// display root reports at start-up, by name, every id of stage_enum (and every id the program
// declared beside it) that no kind registered. The registry lives in a function-local static,
// so it is complete for any lookup made after the program's static initialization, whatever
// the order of the sources. The descriptors stay for the process.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "logic/services/start_up.h"

namespace vesk::common_lib::stage {

class stage_abstract;

// The group of battle stages an id belongs to (the stage registry's predicates).
enum class stage_group {
  none,        // no battle stage: the lobby, the login, the story scenes, the rebirth step
  normal,      // the main progression and the infinity dungeon (is_dungeon_normal)
  story,       // the dragon hunt and the trial (is_dungeon_story)
  expedition,  // is_dungeon_expedition
  pvp,         // is_dungeon_pvp
  dungeon,     // any other dungeon (is_dungeon alone)
};

// Which party fights a dungeon's stage.
enum class stage_party_rule {
  // The dungeon's own party (the lobby's party outside the dungeons), at level 1 in a dungeon.
  standard,
  // The dungeon's own party, but the dungeon's first stage is fought by the lobby's party at
  // its own levels.
  lobby_party_on_first_stage,
};

// How the battle is framed.
enum class stage_camera_mode {
  // The camera frames both teams, which meet in the field's middle.
  both_teams,
  // A stand against an enemy team that does not move: the camera frames the enemy team, no unit
  // walks to the field's middle, the enemy dwarves show larger, the monsters' gauges are the
  // HUD's, the pets' icons start at the bar's left edge, and the start word names no stage.
  enemy_stand,
};

// When the battle HUD's mode button may switch the character bar from the heroes' skills to
// their level-up buttons (btn_convert_skill_and_levelup).
enum class stage_level_up_rule {
  never,        // skills only
  always,       // the main progression and the infinity dungeon
  first_stage,  // only while the dungeon's current stage is its first (below 2)
};

// The dungeon record an id keeps (contents/dungeon's records): the text of its name (a
// lang_enum member, read at the moment of use; null for an id without a record), its party's
// size (0: no party of its own), the stage a fresh record starts at, the lowest level that
// may enter (-1: any), and its place in the walk over the records (lower first).
struct stage_dungeon_record {
  const std::uint32_t* name_key = nullptr;
  int32_t party_slots = 0;
  int32_t default_stage = 1;
  int32_t enter_lv = -1;
  int order = 0;
};

// The scenery a kind fixes for one of its ids, read by the kind's scenery planner: the
// background type (bg_enum), the decoration type (bg_deco_enum) and the weather (the
// bg_particle type). -1 leaves the choice to the planner's own rule (for the expeditions: no
// background, no decoration, a weather drawn on each visit).
struct stage_scenery {
  int bg_type = -1;
  int bg_deco_type = -1;
  int bg_particle_type = -1;
};

struct stage_kind_descriptor {
  // The stage id (stage_enum) and the name of its constant; VESK_STAGE_KIND fills both.
  unsigned id = 0;
  const char* constant = "";
  // The game type (logic::game::game_enum) the id plays; -1 for an id that is no dungeon kind
  // of its own (the lobby, the daily dungeon, the PvP tower).
  int game_type = -1;
  stage_group group = stage_group::none;
  // False for a battle fought without the heroes.
  bool hero_use = true;
  stage_party_rule party = stage_party_rule::standard;
  stage_camera_mode camera = stage_camera_mode::both_teams;
  stage_level_up_rule level_up = stage_level_up_rule::never;
  stage_dungeon_record record{};
  stage_scenery scenery{};
  // A new stage object for the id (one object per id).
  std::shared_ptr<stage_abstract> (*make)() = nullptr;
};

class stage_kind_registry {
 public:
  // Registers an id's descriptor; a later one for an id already registered takes that id
  // over. True, so that a namespace-scope constant can hold the call.
  static bool add(stage_kind_descriptor in_descriptor);
  // Takes the id out and answers its descriptor (none when nothing registered it); a test that
  // shows a missing id puts it back with add.
  static std::optional<stage_kind_descriptor> remove(unsigned in_stage_id);
  // The id's descriptor; null for an id nothing registered (and for a negative one).
  static const stage_kind_descriptor* find(int64_t in_stage_id);
  // Every registered id, in id order.
  static std::vector<unsigned> ids();
  // The order in which the stage registry builds its stages, which is their drawing order: the
  // battle stages (a group other than none) first, then the others, each in id order.
  static std::vector<unsigned> build_order();
  // The ids that keep a dungeon record, in the records' order (ties in id order).
  static std::vector<const stage_kind_descriptor*> records();
  // A new stage object for the id; nullptr for an id nothing registered.
  static std::shared_ptr<stage_abstract> make(unsigned in_stage_id);
  // The id's game type; -1 for an id without one or that nothing registered.
  static int game_type(unsigned in_stage_id);
  // The stage id that plays the game type; -1 when none does (and for -1).
  static int stage_id(int in_game_type);
  // The names of the ids that nothing registered, of stage_enum's list and then of the ids the
  // program declared (VESK_DECLARE_STAGE_ID).
  static std::vector<std::string> missing();
  // Logs one warning per id that nothing registered; true when none is missing.
  static bool report_missing();
};

}  // namespace vesk::common_lib::stage

// Registers the descriptor of the stage id ID_NAME (a bare name of stage_enum's list,
// VESK_STAGE_IDS, or of a program's VESK_DECLARE_STAGE_ID), the rest of it given as a
// stage_kind_descriptor's designated initializers after the id (.game_type = ..., .group = ...,
// .make = ...; a field left out keeps its default). Write it at namespace scope in the stage
// kind's own source, once per id; it joins the start-up list as the wiring step
// "stage_kind:ID_NAME", which runs as it joins.
#define VESK_STAGE_KIND(ID_NAME, ...)                                                                               \
  namespace {                                                                                                       \
  [[maybe_unused]] const bool vesk_stage_kind_##ID_NAME = ::vesk::logic::services::start_up_list::join(             \
      ::vesk::logic::services::start_up_phase::wiring, "stage_kind:" #ID_NAME, [] {                                 \
        (void)::vesk::common_lib::stage::stage_kind_registry::add(::vesk::common_lib::stage::stage_kind_descriptor{ \
            .id = ::vesk::common_lib::stage::stage_ids::ID_NAME, .constant = #ID_NAME, __VA_ARGS__});               \
      });                                                                                                           \
  }
