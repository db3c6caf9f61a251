#pragma once
// What the world lobby asks of the arena each time it is shown: the season reward check
// (the server answers whether a reward is due, and the reward popup opens). Provided by
// the PvP feature's installer; the null stand-in asks nothing.
#include "logic/services/service_slot.h"

namespace vesk::contents::pvp::api {

class pvp_lobby {
 public:
  virtual ~pvp_lobby() = default;
  // Sends the season reward request; false when it could not be sent.
  virtual bool reward_take() = 0;
};

class null_pvp_lobby : public pvp_lobby {
 public:
  bool reward_take() override { return false; }
};

}  // namespace vesk::contents::pvp::api

VESK_FEATURE_SLOT(vesk::contents::pvp::api, pvp_lobby, lobby, "contents/pvp/pvp_installer.h")
