/*
 * Supplies the time attack board's values and own-record source to ranking_board, which runs the
 * board from them.
 */
#include "contents/ranking/ui/dungeon_time_attack/ranking_dungeon_time_attack.h"

#include <utility>

#include "contents/dungeon/api/time_attack_records.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::ranking::ui::dungeon_time_attack {

namespace {
// The week's best distance, compared with the server's value of the board.
double dungeon_time_attack_own_value() { return static_cast<double>(dungeon::api::time_attack().record_max()); }
}  // namespace

// construct() waits until the constructor is done, so virtual calls made in it reach the finished
// class.
std::shared_ptr<ranking_dungeon_time_attack> ranking_dungeon_time_attack::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<ranking_dungeon_time_attack>(in_atlas);
  out->construct();
  return out;
}

// The values go in by position, in the order of board_spec. Swapping the party size and the row
// start would still compile. The value template is read once, here, and kept as a string.
ranking_dungeon_time_attack::ranking_dungeon_time_attack(std::shared_ptr<platform::texture_atlas> in_atlas)
    : ranking_board(TYPE, std::move(in_atlas),
                    {TYPE, ::vesk::logic::lang::lang_enum::RANKING_TIME_ATTACK_HELP,
                     ::vesk::ui::popups::popups_util::text(::vesk::logic::lang::lang_enum::DUNGEON_TIME_ATTACK_RECORD2),
                     static_cast<int>(PARTY_COUNT), 5, &dungeon_time_attack_own_value}) {}

}  // namespace vesk::contents::ranking::ui::dungeon_time_attack
