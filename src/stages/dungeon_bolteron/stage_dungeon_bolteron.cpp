/*
 * Registers the climb as a stage kind, whose maker creates the stage, and plugs the climb's brain,
 * controller and UI layer into the normal dungeons' base. The accessors narrow the base's general
 * parts to the climb's types, and the two bar parts are reached through the bottom bar.
 */
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_bolteron/brain.h"
#include "stages/dungeon_bolteron/controller.h"
#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/game_ui/hud/hud_btm.h"
#include "stages/dungeon_bolteron/game_ui/hud/obj/goods_soul_stone.h"
#include "stages/dungeon_bolteron/scene/ui_scene.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::stages::dungeon_bolteron {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_BOLTERON, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_BOLTERON,
    .group = common_lib::stage::stage_group::dungeon,
    .record = {.name_key = &logic::lang::lang_enum::DUNGEON_BOLTERON, .party_slots = 6, .enter_lv = 2000, .order = 80},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_bolteron::create(); })

dungeon_bolteron::brain* stage_dungeon_bolteron::brain() const { return brain_as<dungeon_bolteron::brain>(); }

dungeon_bolteron::game_data* stage_dungeon_bolteron::game_data() const {
  return game_data_as<dungeon_bolteron::game_data>();
}

game_ui::hud::hud_btm* stage_dungeon_bolteron::bolteron_hud_btm() const {
  return dynamic_cast<game_ui::hud::hud_btm*>(hud_btm());
}

// The bar is looked up on each call and nothing is kept here, so before the UI layer exists this
// gives null, as does btn_return, and a later call can succeed.
std::shared_ptr<game_ui::hud::obj::goods_soul_stone> stage_dungeon_bolteron::goods_soul_stone() const {
  auto* bar = bolteron_hud_btm();
  return bar ? bar->goods_soul_stone() : nullptr;
}

std::shared_ptr<::vesk::ui::util::gpu::text_button> stage_dungeon_bolteron::btn_return() const {
  auto* bar = bolteron_hud_btm();
  return bar ? bar->btn_return() : nullptr;
}

// The brain type made here is the one brain() asks for, so the two must change together.
void stage_dungeon_bolteron::init_parts() { make_parts<dungeon_bolteron::brain, dungeon_bolteron::controller>(this); }

std::shared_ptr<ingame_abstract::scene::ui_scene> stage_dungeon_bolteron::make_ui_scene() {
  return scene::ui_scene::create();
}

}  // namespace vesk::stages::dungeon_bolteron
