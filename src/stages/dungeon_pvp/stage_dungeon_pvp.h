#pragma once
// Stage 34, the arena's battle stage: the PvP fight against the matched opponent that the
// server hears of. The start goes to the server (an accepted start pays the entry), the
// opponent's global buffs of its records are rebuilt before the start, the result is
// reported once, and leaving reports a fight not yet reported as a loss. Made once at
// start-up.
#include <cstdint>
#include <functional>
#include <memory>

#include "stages/ingame_abstract/pvp/stage_pvp_abstract.h"

namespace vesk::stages::dungeon_pvp {

class stage_dungeon_pvp : public ingame_abstract::pvp::stage_pvp_abstract {
 public:
  stage_dungeon_pvp() : stage_pvp_abstract("stage_dungeon_pvp") {}
  static std::shared_ptr<stage_dungeon_pvp> create() { return platform::make_node<stage_dungeon_pvp>(); }

  // The report of the fight: 1 a win, 0 a loss. False when no opponent is held (the
  // fight was reported already); else the end goes to the server and the opponent's
  // record and copies are cleared, so a fight is reported at most once.
  bool send_result(int32_t in_result) override;
  void note_time_up() override;
  // The start request; a refused one pays nothing and runs in_on_refused.
  bool send_start(std::function<void()> in_on_refused) override;
  const char* make_monster_error() const override;

 protected:
  // The opponent's global buffs from the opponent copies.
  void refresh_enemy_buffs() override;
  // A fight left before its report (the back button, a refused start) counts as a loss.
  void report_leave() override;
};

}  // namespace vesk::stages::dungeon_pvp
