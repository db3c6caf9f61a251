#pragma once
// Stage 35, the PvP tower's battle stage: the arena fight of stage 34 against the held
// opponent's loaded copies, with the same background, bar, banners and eleven states,
// that tells the server nothing: no start request (no entry is spent), no report, no
// result popup; the opponent stays loaded and the stage stays on its result word until
// the player leaves with the back button. It uses the player's current loadout and the
// opponent's set 0, and of the opponent's global buffs only the part its units bring.
// Registered at start-up; no game type leads to it, so nothing shows it today.
#include <cstdint>
#include <functional>
#include <memory>

#include "stages/ingame_abstract/pvp/stage_pvp_abstract.h"

namespace vesk::stages::dungeon_pvp_tower {

class stage_dungeon_pvp_tower : public ingame_abstract::pvp::stage_pvp_abstract {
 public:
  stage_dungeon_pvp_tower() : stage_pvp_abstract("stage_dungeon_pvp_tower") {}
  static std::shared_ptr<stage_dungeon_pvp_tower> create() { return platform::make_node<stage_dungeon_pvp_tower>(); }

  // Nothing is reported from the tower. True.
  bool send_result(int32_t /*in_result*/) override { return true; }
  // No start request: no entry is spent and the server hears of no fight.
  bool send_start(std::function<void()> /*in_on_refused*/) override { return true; }
  const char* make_monster_error() const override;

 protected:
  // Leaving reports nothing either.
  void report_leave() override {}
};

}  // namespace vesk::stages::dungeon_pvp_tower
