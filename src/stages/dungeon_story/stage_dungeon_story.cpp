/*
 * Registers the main progression dungeon as a stage kind and ties the stage to its own brain,
 * controller and run data. The registered maker creates the stage, init_parts fills it, and the
 * typed getters give the parts back.
 */
#include "stages/dungeon_story/stage_dungeon_story.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/controller.h"
#include "stages/dungeon_story/game_data.h"

namespace vesk::stages::dungeon_story {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_STORY, .game_type = logic::game::game_enum::GAME_TYPE_NORMAL,
    .group = common_lib::stage::stage_group::normal, .level_up = common_lib::stage::stage_level_up_rule::always,
    .record = {.name_key = &logic::lang::lang_enum::BASIC_DUNGEON, .order = 10},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_story::create(); })

dungeon_story::brain* stage_dungeon_story::brain() const { return brain_as<dungeon_story::brain>(); }

// The namespace is spelled out because inside the class the plain name means this getter.
dungeon_story::game_data* stage_dungeon_story::game_data() const { return game_data_as<dungeon_story::game_data>(); }

// The run data is not named here: its type comes with the brain, as a template argument of
// kind_brain.
void stage_dungeon_story::init_parts() { make_parts<dungeon_story::brain, dungeon_story::controller>(this); }

}  // namespace vesk::stages::dungeon_story
