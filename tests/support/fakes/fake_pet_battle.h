#pragma once
// The test double of pet_battle_service: each method runs its std::function when one is set
// and otherwise answers as the null service does.
// fake<fake_pet_battle>() installs it on first use.
#include <cstdint>
#include <functional>

#include "logic/services/pet_battle_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_pet_battle : logic::services::null_pet_battle_service {
  using service = logic::services::pet_battle_service;
  using null = logic::services::null_pet_battle_service;
  std::function<double(int32_t)> on_get_dps;
  double get_dps(int32_t in_dungeon_index) override {
    return on_get_dps ? on_get_dps(in_dungeon_index) : null::get_dps(in_dungeon_index);
  }
  std::function<const obj::unit::stat::unit_stat*(int32_t, int32_t, int32_t, bool)> on_get_stat;
  const obj::unit::stat::unit_stat* get_stat(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_team,
                                             bool in_is_enemy) override {
    return on_get_stat ? on_get_stat(in_pet_index, in_dungeon_index, in_team, in_is_enemy)
                       : null::get_stat(in_pet_index, in_dungeon_index, in_team, in_is_enemy);
  }
};

}  // namespace vesk::test
