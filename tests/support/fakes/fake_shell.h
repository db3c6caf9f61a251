#pragma once
// The test double of shell_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_shell>() installs it on first use.
#include <functional>

#include "logic/services/shell_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_shell : logic::services::null_shell_service {
  using service = logic::services::shell_service;
  using null = logic::services::null_shell_service;
  std::function<bool(double)> on_set_tween_clock_speed;
  bool set_tween_clock_speed(double in_speed) override {
    return on_set_tween_clock_speed ? on_set_tween_clock_speed(in_speed) : null::set_tween_clock_speed(in_speed);
  }
};

}  // namespace vesk::test
