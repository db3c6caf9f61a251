#include "stages/dungeon_pvp/stage_dungeon_pvp.h"

#include <utility>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "contents/pvp/api/pvp_battle.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_pvp/dungeon_pvp_enum.h"

namespace vesk::stages::dungeon_pvp {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_PVP, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_PVP,
    .group = common_lib::stage::stage_group::pvp,
    .record = {.name_key = &logic::lang::lang_enum::PVP_NORMAL, .party_slots = 6, .enter_lv = 1, .order = 100},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_pvp::create(); })

bool stage_dungeon_pvp::send_result(int32_t in_result) { return contents::pvp::api::battle().send_result(in_result); }

void stage_dungeon_pvp::note_time_up() { contents::pvp::api::battle().note_time_up(); }

bool stage_dungeon_pvp::send_start(std::function<void()> in_on_refused) {
  return contents::pvp::api::battle().start(std::move(in_on_refused));
}

const char* stage_dungeon_pvp::make_monster_error() const { return dungeon_pvp_enum::MAKE_MONSTER_ERROR; }

void stage_dungeon_pvp::refresh_enemy_buffs() { (void)contents::pvp::api::battle().refresh_enemy_global_buff(); }

// Whatever result an earlier fight still waits with, a fight left unreported is no win.
void stage_dungeon_pvp::report_leave() { (void)contents::pvp::api::battle().leave(); }

}  // namespace vesk::stages::dungeon_pvp
