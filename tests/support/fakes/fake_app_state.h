#pragma once
// The test double of app_state_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_app_state>() installs it on first use.
#include <functional>

#include "logic/services/app_state_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_app_state : logic::services::null_app_state_service {
  using service = logic::services::app_state_service;
  using null = logic::services::null_app_state_service;
  std::function<bool()> on_is_gpu_started;
  bool is_gpu_started() override { return on_is_gpu_started ? on_is_gpu_started() : null::is_gpu_started(); }
};

}  // namespace vesk::test
