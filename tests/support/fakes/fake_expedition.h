#pragma once
// The test double of expedition_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_expedition>() installs it on first use.
#include <functional>

#include "logic/services/expedition_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_expedition : logic::services::null_expedition_service {
  using service = logic::services::expedition_service;
  using null = logic::services::null_expedition_service;
  std::function<bool()> on_play_background;
  bool play_background() override { return on_play_background ? on_play_background() : null::play_background(); }
  std::function<bool(double)> on_start_timer;
  bool start_timer(double in_period_sec = 60) override {
    return on_start_timer ? on_start_timer(in_period_sec) : null::start_timer(in_period_sec);
  }
  std::function<bool()> on_stop_timer;
  bool stop_timer() override { return on_stop_timer ? on_stop_timer() : null::stop_timer(); }
};

}  // namespace vesk::test
