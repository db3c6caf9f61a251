#pragma once
// What a PvP battle needs of the skills: the skill part of the opponent side's global
// buffs, built from the opponent's loaded skills and skill sets. Provided by the skill
// feature's installer; the null stand-in builds nothing.
#include "logic/services/service_slot.h"

namespace vesk::contents::skill::api {

class skill_battle_buffs {
 public:
  virtual ~skill_battle_buffs() = default;
  // Empties the opponent side's skill part of the PvP dungeon and fills it from the
  // global-buff skills the opponent has equipped.
  virtual bool refresh_global_buff_enemy() = 0;
};

class null_skill_battle_buffs : public skill_battle_buffs {
 public:
  bool refresh_global_buff_enemy() override { return false; }
};

}  // namespace vesk::contents::skill::api

VESK_FEATURE_SLOT(vesk::contents::skill::api, skill_battle_buffs, battle_buffs, "contents/skill/skill_installer.h")
