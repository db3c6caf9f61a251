#pragma once
// The test double of stage_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_stage>() installs it on first use.
#include <cstdint>
#include <functional>

#include "logic/services/stage_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_stage : logic::services::null_stage_service {
  using service = logic::services::stage_service;
  using null = logic::services::null_stage_service;
  std::function<int32_t()> on_current_stage_id;
  int32_t current_stage_id() override { return on_current_stage_id ? on_current_stage_id() : null::current_stage_id(); }
  std::function<bool(int32_t)> on_change_stage;
  bool change_stage(int32_t in_stage_id) override {
    return on_change_stage ? on_change_stage(in_stage_id) : null::change_stage(in_stage_id);
  }
};

}  // namespace vesk::test
