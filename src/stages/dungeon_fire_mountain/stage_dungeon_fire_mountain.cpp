/*
 * Registers the fire mountain as a stage kind and ties its brain, controller, run data and UI
 * layer to the shared act dungeon stage. The registry creates the stage through the maker given
 * there. The constructor passes run_info to the base, and the brain reads the same object, so both
 * work from one set of state numbers. In each act the stage fills the monster maker from act_rule,
 * with the boss added in the last act.
 */
#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_fire_mountain/brain.h"
#include "stages/dungeon_fire_mountain/controller.h"
#include "stages/dungeon_fire_mountain/dungeon_fire_mountain_enum.h"
#include "stages/dungeon_fire_mountain/game_data.h"
#include "stages/dungeon_fire_mountain/scene/ui_scene.h"
#include "stages/dungeon_fire_mountain/util/act_rule.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::dungeon_fire_mountain {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_FIRE_MOUNTAIN, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_FIRE_MOUNTAIN,
    .group = common_lib::stage::stage_group::dungeon,
    .record = {.name_key = &logic::lang::lang_enum::FIRE_MOUNTAIN, .party_slots = 5, .enter_lv = 400, .order = 50},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> {
      // A new stage object is made on each call; the registry holds the maker and not a stage.
      return stage_dungeon_fire_mountain::create();
    })

const ingame_abstract::act_dungeon::act_dungeon_info& stage_dungeon_fire_mountain::run_info() {
  using en = dungeon_fire_mountain_enum;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for the stage and the brain. The values are given by position, so their order must match the
  // fields of act_dungeon_info.
  static const ingame_abstract::act_dungeon::act_dungeon_info info{
      common_lib::stage::stage_enum::ID_DUNGEON_FIRE_MOUNTAIN,
      en::STATE_RESET_FORMATION,
      en::STATE_BOSS_READY,
      en::STATE_END,
      util::act_rule::HEAL_RATIO,
      "[dungeon_fire_mountain state_make_monster] make monster error!"};
  return info;
}

stage_dungeon_fire_mountain::stage_dungeon_fire_mountain()
    : stage_act_dungeon_abstract("stage_dungeon_fire_mountain", DUNGEON_ATLAS, DUNGEON_ATLAS_FOLDER, run_info()) {}

stage_dungeon_fire_mountain::~stage_dungeon_fire_mountain() = default;

dungeon_fire_mountain::brain* stage_dungeon_fire_mountain::brain() const {
  return brain_as<dungeon_fire_mountain::brain>();
}

dungeon_fire_mountain::game_data* stage_dungeon_fire_mountain::game_data() const {
  return game_data_as<dungeon_fire_mountain::game_data>();
}

scene::ui_scene* stage_dungeon_fire_mountain::ui_scene() const { return ui_layer_as<scene::ui_scene>(); }

// Fills the maker with the enemies of the current act. It returns true even when no index was
// usable, so the result does not tell whether anything was reserved.
bool stage_dungeon_fire_mountain::reserve_act_enemies(ingame_abstract::util::util_make_monster& in_maker,
                                                      const ingame_abstract::game_data_abstract& in_data) {
  using me = obj::monster::logic::data::monster_enum;
  using ue = obj::unit::unit_enum;
  const int act = in_data.act();
  // The level depends on the act alone, and the boss and the normal monsters of an act share it.
  const int lv = util::act_rule::enemy_level(act);
  auto reserve = [&](int in_index, int in_ingame_type) {
    // A negative index stands for no monster and is skipped without stopping the others.
    if (in_index < 0) return;
    (void)in_maker.add_reserve(ue::TEAM_ENEMY, ue::UNIT_TYPE_MONSTER, in_index, lv, 0, 0, 0, in_ingame_type, -1, -1, -1,
                               -1, -1);
  };
  // The reset comes before the first reservation; after it, it would throw away what was just
  // reserved.
  in_maker.reset_enemy();
  // The boss goes in ahead of the act's list. With five acts, acts 1 to 4 reserve only their
  // normal monsters, and act 5 reserves the boss and then its own list.
  if (in_data.is_boss_appear_act()) reserve(util::act_rule::BOSS_INDEX, me::INGAME_TYPE_BOSS);
  for (const int index : util::act_rule::monsters(act)) reserve(index, me::INGAME_TYPE_NORMAL);
  return true;
}

// Names the concrete brain and controller for the base to build, with this stage as their owner.
void stage_dungeon_fire_mountain::init_parts() {
  make_parts<dungeon_fire_mountain::brain, dungeon_fire_mountain::controller>(this);
}

std::shared_ptr<ingame_abstract::act_dungeon::scene::act_ui_scene_abstract>
stage_dungeon_fire_mountain::make_ui_scene() {
  // The base sees the layer through its abstract type; ui_scene() gets the concrete one back.
  return scene::ui_scene::create();
}

}  // namespace vesk::stages::dungeon_fire_mountain
