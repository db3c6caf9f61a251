#pragma once
// The test double of offline_mode_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_offline_mode>() installs it on first use.
#include <functional>

#include "logic/services/offline_mode_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_offline_mode : logic::services::null_offline_mode_service {
  using service = logic::services::offline_mode_service;
  using null = logic::services::null_offline_mode_service;
  std::function<void(bool)> on_set_check_take_reward_when_comback_from_background;
  void set_check_take_reward_when_comback_from_background(bool in_on) override {
    if (on_set_check_take_reward_when_comback_from_background)
      return on_set_check_take_reward_when_comback_from_background(in_on);
  }
  std::function<bool()> on_need_take_reward;
  bool need_take_reward() override { return on_need_take_reward ? on_need_take_reward() : false; }
  std::function<bool()> on_check_take_reward;
  bool check_take_reward() override { return on_check_take_reward ? on_check_take_reward() : false; }
  std::function<bool()> on_game_end_time_update;
  bool game_end_time_update() override { return on_game_end_time_update ? on_game_end_time_update() : false; }
};

}  // namespace vesk::test
