/*
 * Registers the boss dungeon as a stage kind and builds what sets it apart from the other act
 * dungeons. run_info feeds both the stage and its brain, init_parts makes the brain and
 * controller, and init_layer and make_ui_scene supply its own sky and UI layers. For each act,
 * reserve_act_enemies combines the level and the draw from act_rule into one reserved boss.
 */
#include "stages/dungeon_boss/stage_dungeon_boss.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"
#include "platform/display/texture_atlas.h"
#include "stages/dungeon_boss/brain.h"
#include "stages/dungeon_boss/controller.h"
#include "stages/dungeon_boss/dungeon_boss_enum.h"
#include "stages/dungeon_boss/game_data.h"
#include "stages/dungeon_boss/scene/bg_deco_scene.h"
#include "stages/dungeon_boss/scene/ui_scene.h"
#include "stages/dungeon_boss/util/act_rule.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::dungeon_boss {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_BOSS, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_BOSS,
    .group = common_lib::stage::stage_group::dungeon,
    .record = {.name_key = &logic::lang::lang_enum::BOSS_DUNGEON, .party_slots = 5, .enter_lv = 600, .order = 60},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_boss::create(); })

const ingame_abstract::act_dungeon::act_dungeon_info& stage_dungeon_boss::run_info() {
  using en = dungeon_boss_enum;
  // Built on the first call, so it is ready whenever the stage or brain constructor asks for it,
  // and the returned reference stays valid afterwards.
  static const ingame_abstract::act_dungeon::act_dungeon_info info{
      common_lib::stage::stage_enum::ID_DUNGEON_BOSS,
      en::STATE_RESET_FORMATION,
      -1,
      en::STATE_END,
      util::act_rule::HEAL_RATIO,
      "[dungeon_boss state_make_monster] make monster error!"};
  return info;
}

stage_dungeon_boss::stage_dungeon_boss()
    : stage_act_dungeon_abstract("stage_dungeon_boss", DUNGEON_ATLAS, DUNGEON_ATLAS_FOLDER, run_info()) {}

stage_dungeon_boss::~stage_dungeon_boss() = default;

// The typed getters view the parts that init_parts and make_ui_scene create; change the type in
// both places together.
dungeon_boss::brain* stage_dungeon_boss::brain() const { return brain_as<dungeon_boss::brain>(); }

dungeon_boss::game_data* stage_dungeon_boss::game_data() const { return game_data_as<dungeon_boss::game_data>(); }

scene::ui_scene* stage_dungeon_boss::ui_scene() const { return ui_layer_as<scene::ui_scene>(); }

bool stage_dungeon_boss::reserve_act_enemies(ingame_abstract::util::util_make_monster& in_maker,
                                             const ingame_abstract::game_data_abstract& in_data) {
  using me = obj::monster::logic::data::monster_enum;
  using ue = obj::unit::unit_enum;
  // Checked before the reserve is cleared, so a refused call leaves the maker's list as it was.
  if (in_data.current_act_appear_enemy_count() < 1) return false;
  // Act 3, for example, gives a boss of level 120.
  const int lv = util::act_rule::boss_level(in_data.act());
  // Each call draws afresh from the full list, with no memory of earlier acts, so the same boss
  // can come twice in a run.
  const int boss = util::act_rule::pick_boss(util::act_rule::boss_candidates(), platform::random());
  // Earlier reservations go first, so that the boss added next stands alone.
  in_maker.reset_enemy();
  (void)in_maker.add_reserve(ue::TEAM_ENEMY, ue::UNIT_TYPE_MONSTER, boss, lv, 0, 0, 0, me::INGAME_TYPE_BOSS, -1, -1, -1,
                             -1, -1);
  return true;
}

void stage_dungeon_boss::init_parts() { make_parts<dungeon_boss::brain, dungeon_boss::controller>(this); }

// Replaces only the sky decoration layer; every other layer is built by the base.
void stage_dungeon_boss::init_layer(layer in_place) {
  if (in_place != layer::bg_deco) {
    stage_act_dungeon_abstract::init_layer(in_place);
    return;
  }
  const auto sky = scene::bg_deco_scene::create();
  place(in_place, sky);
  // The layer is already in place by now, so a missing atlas or picture costs only the light.
  if (const auto& atlas = dungeon_atlas()) (void)sky->init_light(atlas->get_texture("light"));
}

// Relies on init_layer having put this class's own scene in that place.
scene::bg_deco_scene* stage_dungeon_boss::bg_deco_scene() const { return placed<scene::bg_deco_scene>(layer::bg_deco); }

std::shared_ptr<ingame_abstract::act_dungeon::scene::act_ui_scene_abstract> stage_dungeon_boss::make_ui_scene() {
  return scene::ui_scene::create();
}

}  // namespace vesk::stages::dungeon_boss
