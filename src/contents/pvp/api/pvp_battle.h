#pragma once
// What the arena's battle stages ask of the arena: the start of the fight with the held
// opponent, the opponent side's global buffs, and the one report of the fight's end.
// Provided by the PvP feature's installer; the null stand-in holds no opponent.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::contents::pvp::api {

// A PvP record as the fight's bar shows it.
struct pvp_record {
  std::string name;
  int32_t score = 0;
  int32_t rank = 0;
};

class pvp_battle {
 public:
  virtual ~pvp_battle() = default;
  // The held opponent's uid and name ("" when none is held).
  virtual std::string enemy_uid() = 0;
  virtual std::string enemy_name() = 0;
  // The player's own record, and the held opponent's (none when no opponent is held).
  virtual pvp_record my_record() = 0;
  virtual std::optional<pvp_record> enemy_record() = 0;
  // Tells the server the fight starts; an accepted start pays the entry. A refused one
  // (refused by the server, never sent, or lost on the way) pays nothing, pauses the
  // fight, shows the message that leads back to the world and runs in_on_refused, so the
  // fight stops. False when nothing went out (no opponent held, offline): refused at once.
  virtual bool start(std::function<void()> in_on_refused) = 0;
  // Rebuilds the opponent side's global buffs from the opponent's loaded records.
  virtual bool refresh_enemy_global_buff() = 0;
  // Reports the decided fight (1 win, 0 loss) once: the opponent record and every
  // opponent copy are cleared right after. False when no opponent is held (reported).
  virtual bool send_result(int32_t in_result) = 0;
  // The fight ran to its time limit and was decided by the hp left: the result window says so.
  virtual void note_time_up() = 0;
  // The stage is left: a fight not reported yet counts as a loss.
  virtual bool leave() = 0;
};

class null_pvp_battle : public pvp_battle {
 public:
  std::string enemy_uid() override { return {}; }
  std::string enemy_name() override { return {}; }
  pvp_record my_record() override { return {}; }
  std::optional<pvp_record> enemy_record() override { return std::nullopt; }
  bool start(std::function<void()>) override { return false; }
  bool refresh_enemy_global_buff() override { return false; }
  bool send_result(int32_t) override { return false; }
  void note_time_up() override {}
  bool leave() override { return false; }
};

}  // namespace vesk::contents::pvp::api

VESK_FEATURE_SLOT(vesk::contents::pvp::api, pvp_battle, battle, "contents/pvp/pvp_installer.h")
