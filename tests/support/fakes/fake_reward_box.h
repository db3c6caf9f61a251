#pragma once
// The test double of reward_box_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_reward_box>() installs it on first use.
#include <cstdint>
#include <functional>

#include "logic/services/reward_box_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_reward_box : logic::services::null_reward_box_service {
  using service = logic::services::reward_box_service;
  using null = logic::services::null_reward_box_service;
  std::function<bool(int32_t)> on_cooltime_reduce_after_ad;
  bool cooltime_reduce_after_ad(int32_t in_box_index) override {
    return on_cooltime_reduce_after_ad ? on_cooltime_reduce_after_ad(in_box_index)
                                       : null::cooltime_reduce_after_ad(in_box_index);
  }
  std::function<int32_t()> on_remain_count;
  int32_t remain_count() override { return on_remain_count ? on_remain_count() : null::remain_count(); }
  std::function<bool(int32_t, int32_t, bool)> on_add;
  bool add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward) override {
    return on_add ? on_add(in_grade, in_count, in_is_offline_reward)
                  : null::add(in_grade, in_count, in_is_offline_reward);
  }
};

}  // namespace vesk::test
