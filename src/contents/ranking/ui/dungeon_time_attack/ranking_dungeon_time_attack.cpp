#include "contents/ranking/ui/dungeon_time_attack/ranking_dungeon_time_attack.h"

#include <utility>

#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::ranking::ui::dungeon_time_attack {

namespace {
double dungeon_time_attack_own_value() {
  // TODO: dungeon_time_attack_info_manager.record_max (the time attack's weekly records
  // are not built): until then the client has no value of its own to compare.
  return 0.0;
}
}  // namespace

std::shared_ptr<ranking_dungeon_time_attack> ranking_dungeon_time_attack::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<ranking_dungeon_time_attack>(in_atlas);
  out->construct();
  return out;
}

ranking_dungeon_time_attack::ranking_dungeon_time_attack(std::shared_ptr<platform::texture_atlas> in_atlas)
    : ranking_board(TYPE, std::move(in_atlas),
                    {TYPE, ::vesk::logic::lang::lang_enum::RANKING_TIME_ATTACK_HELP,
                     ::vesk::ui::popups::popups_util::text(::vesk::logic::lang::lang_enum::DUNGEON_TIME_ATTACK_RECORD2),
                     static_cast<int>(PARTY_COUNT), 5, &dungeon_time_attack_own_value}) {}

}  // namespace vesk::contents::ranking::ui::dungeon_time_attack
