#pragma once
// What a PvP battle needs of the artifacts: the artifact part of the opponent side's
// global buffs, built from the opponent's loaded copy. Provided by the artifact feature's
// installer; the null stand-in builds nothing.
#include "logic/services/service_slot.h"

namespace vesk::contents::artifact::api {

class artifact_battle_buffs {
 public:
  virtual ~artifact_battle_buffs() = default;
  // Empties the opponent side's artifact part of the PvP dungeon and fills it from the
  // opponent's artifacts; false when the opponent owns none (the part stays empty).
  virtual bool refresh_global_buff_enemy() = 0;
};

class null_artifact_battle_buffs : public artifact_battle_buffs {
 public:
  bool refresh_global_buff_enemy() override { return false; }
};

}  // namespace vesk::contents::artifact::api

VESK_FEATURE_SLOT(vesk::contents::artifact::api, artifact_battle_buffs, battle_buffs,
                  "contents/artifact/artifact_installer.h")
