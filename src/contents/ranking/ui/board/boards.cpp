#include <array>
#include <cstdint>
#include <utility>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/api/time_attack_records.h"
#include "contents/ranking/ui/board/ranking_board.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::ranking::ui::board {

namespace {

using ::vesk::logic::lang::lang_enum;

// A board's row of the table. The text ids are set when the texts load, so the row holds
// where they are; the value template is read in the language of the moment the board is
// made.
struct board_row {
  int kind;
  const uint32_t* help_key;
  const uint32_t* stage_key;  // null: the bare value ("{0}")
  int party_count;
  double rows_start_y;
  double (*own_value)();
};

double best_stage(int in_dungeon) { return ::vesk::logic::services::dungeons().get_max_stage_all_time(in_dungeon); }

// By kind: story, infinity, infinity tower, rebirth stones, time attack.
const std::array<board_row, 5> BOARDS{{
    {0, &lang_enum::RANKING_STORY_HELP, &lang_enum::STAGE, 6, 5,
     [] { return best_stage(::vesk::common_lib::stage::stage_enum::ID_DUNGEON_STORY); }},
    {1, &lang_enum::RANKING_INFINITY_HELP, &lang_enum::STAGE, 6, 5,
     [] { return best_stage(::vesk::common_lib::stage::stage_enum::ID_DUNGEON_INFINITY); }},
    {2, &lang_enum::RANKING_INFINITY_TOWER_HELP, &lang_enum::FLOOR, 5, 5,
     [] { return best_stage(::vesk::common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER); }},
    {3, &lang_enum::RANKING_REBIRTH_STONE_HELP, nullptr, 6, 0,
     [] { return ::vesk::logic::services::rebirth().rebirth_stone_total(); }},
    {4, &lang_enum::RANKING_TIME_ATTACK_HELP, &lang_enum::DUNGEON_TIME_ATTACK_RECORD2, 6, 5,
     [] { return static_cast<double>(dungeon::api::time_attack().record_max()); }},
}};

}  // namespace

std::shared_ptr<ranking_board> ranking_board::create(int in_kind,
                                                     const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  for (const board_row& row : BOARDS) {
    if (row.kind != in_kind) continue;
    auto out = platform::make_node<ranking_board>(
        row.kind, in_atlas,
        board_spec{row.kind, *row.help_key,
                   row.stage_key ? ::vesk::ui::popups::popups_util::text(*row.stage_key) : "{0}", row.party_count,
                   row.rows_start_y, row.own_value});
    out->construct();
    return out;
  }
  return nullptr;
}

}  // namespace vesk::contents::ranking::ui::board
