#pragma once
// The test double of rebirth_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_rebirth>() installs it on first use.
#include <cstdint>
#include <functional>

#include "logic/services/rebirth_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_rebirth : logic::services::null_rebirth_service {
  using service = logic::services::rebirth_service;
  using null = logic::services::null_rebirth_service;
  std::function<void(double)> on_set_buff_ratio;
  void set_buff_ratio(double in_ratio) override {
    return on_set_buff_ratio ? on_set_buff_ratio(in_ratio) : null::set_buff_ratio(in_ratio);
  }
  std::function<int32_t()> on_hero_max_lv_add;
  int32_t hero_max_lv_add() override { return on_hero_max_lv_add ? on_hero_max_lv_add() : null::hero_max_lv_add(); }
  std::function<int()> on_rebirth_count;
  int rebirth_count() override { return on_rebirth_count ? on_rebirth_count() : null::rebirth_count(); }
};

}  // namespace vesk::test
