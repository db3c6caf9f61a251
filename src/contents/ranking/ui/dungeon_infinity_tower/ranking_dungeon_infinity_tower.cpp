/*
 * Fills in the table values of the infinity tower board and leaves the rest to ranking_board;
 * build one through create(), which runs construct() once the node exists.
 */
#include "contents/ranking/ui/dungeon_infinity_tower/ranking_dungeon_infinity_tower.h"

#include <utility>

#include "logic/lang/lang_enum.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::ranking::ui::dungeon_infinity_tower {

namespace {
// A plain function without captures, because board_spec holds a bare function pointer.
double dungeon_infinity_tower_own_value() { return ::vesk::logic::services::dungeons().get_max_stage_all_time(24); }
}  // namespace

std::shared_ptr<ranking_dungeon_infinity_tower> ranking_dungeon_infinity_tower::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<ranking_dungeon_infinity_tower>(in_atlas);
  out->construct();
  return out;
}

// TYPE goes in twice, for the part and for board_spec::kind, so the two stay equal. The 5 after
// PARTY_COUNT is rows_start_y, a distance and not a second party size.
ranking_dungeon_infinity_tower::ranking_dungeon_infinity_tower(std::shared_ptr<platform::texture_atlas> in_atlas)
    : ranking_board(TYPE, std::move(in_atlas),
                    {TYPE, ::vesk::logic::lang::lang_enum::RANKING_INFINITY_TOWER_HELP,
                     ::vesk::ui::popups::popups_util::text(::vesk::logic::lang::lang_enum::FLOOR),
                     static_cast<int>(PARTY_COUNT), 5, &dungeon_infinity_tower_own_value}) {}

}  // namespace vesk::contents::ranking::ui::dungeon_infinity_tower
