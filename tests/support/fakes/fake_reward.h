#pragma once
// The test double of reward_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_reward>() installs it on first use.
#include <cstdint>
#include <functional>

#include "logic/services/reward_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_reward : logic::services::null_reward_service {
  using service = logic::services::reward_service;
  using null = logic::services::null_reward_service;
  std::function<bool(int32_t, int32_t, double, bool)> on_take;
  bool take(int32_t in_type, int32_t in_index, double in_value, bool in_is_force) override {
    return on_take ? on_take(in_type, in_index, in_value, in_is_force)
                   : null::take(in_type, in_index, in_value, in_is_force);
  }
  std::function<double(int32_t)> on_get_earn_gold_using_stage;
  double get_earn_gold_using_stage(int32_t in_stage) override {
    return on_get_earn_gold_using_stage ? on_get_earn_gold_using_stage(in_stage)
                                        : null::get_earn_gold_using_stage(in_stage);
  }
};

}  // namespace vesk::test
