#pragma once
// The test double of loading_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_loading>() installs it on first use.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "logic/services/loading_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_loading : logic::services::null_loading_service {
  using service = logic::services::loading_service;
  using null = logic::services::null_loading_service;
  std::function<void()> on_show_circle;
  void show_circle() override { return on_show_circle ? on_show_circle() : null::show_circle(); }
  std::function<void()> on_hide_circle;
  void hide_circle() override { return on_hide_circle ? on_hide_circle() : null::hide_circle(); }
  std::function<void(std::function<void()>, double, uint32_t, const std::string&)> on_show_curtain;
  void show_curtain(std::function<void()> in_callback, double in_duration, uint32_t in_color,
                    const std::string& in_picture) override {
    if (on_show_curtain) return on_show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
    null::show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
  }
};

}  // namespace vesk::test
