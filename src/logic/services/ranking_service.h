#pragma once
// The ranking boards' records: the uploads of the player's values by the features that
// own them. Provided by the ranking feature (ranking_connect_manager); the null stand-in
// answers as if the provider had nothing to do.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class ranking_service {
 public:
  virtual ~ranking_service() = default;

  // Records the infinity dungeon's next stage on its board; refused without a platform
  // user id or below stage 1.
  virtual bool ranking_infinity_set(int32_t in_stage) = 0;
  // Records the main dungeon's next stage on the story board; refused without a
  // platform user id.
  virtual bool ranking_story_set(int32_t in_stage) = 0;
  // Records the rebirth points earned in all on the rebirth stone board; refused
  // without a platform user id.
  virtual bool ranking_rebirth_stone_set(double in_total) = 0;
  // Records the infinity tower's next floor, and the time attack's best distance; refused
  // without a platform user id or below 1.
  virtual bool ranking_infinity_tower_set(int32_t in_floor) = 0;
  virtual bool ranking_time_attack_set(int32_t in_distance) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_ranking_service : public ranking_service {
 public:
  bool ranking_infinity_set(int32_t) override { return false; }
  bool ranking_story_set(int32_t) override { return false; }
  bool ranking_rebirth_stone_set(double) override { return false; }
  bool ranking_infinity_tower_set(int32_t) override { return false; }
  bool ranking_time_attack_set(int32_t) override { return false; }
};

VESK_SERVICE_SLOT(ranking_service, ranking, "contents/ranking/ranking_installer.h")

}  // namespace vesk::logic::services
