/*
 * Gives a test control over the tutorial's queries and steps without running a tutorial. No
 * progress is kept here, so the answers are not tied together: on_start returning true leaves
 * is_playing and current_type as they were. A test that needs them to agree can capture one
 * variable in several functions.
 */
#pragma once
// The test double of tutorial_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_tutorial>() installs it on first use.
#include <any>
#include <functional>
#include <utility>

#include "logic/services/tutorial_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_tutorial : logic::services::null_tutorial_service {
  using service = logic::services::tutorial_service;
  using null = logic::services::null_tutorial_service;
  std::function<bool(int)> on_is_playing;
  bool is_playing(int in_type) override { return on_is_playing ? on_is_playing(in_type) : null::is_playing(in_type); }
  std::function<bool()> on_end;
  bool end() override { return on_end ? on_end() : null::end(); }
  std::function<bool(int)> on_is_exist;
  bool is_exist(int in_id) override { return on_is_exist ? on_is_exist(in_id) : null::is_exist(in_id); }
  std::function<bool(int, bool)> on_push_data;
  bool push_data(int in_id, bool in_need_save) override {
    return on_push_data ? on_push_data(in_id, in_need_save) : null::push_data(in_id, in_need_save);
  }
  std::function<int()> on_current_type;
  int current_type() override { return on_current_type ? on_current_type() : null::current_type(); }
  std::function<bool(int)> on_start;
  bool start(int in_type) override { return on_start ? on_start(in_type) : null::start(in_type); }
  std::function<bool()> on_is_tutorial_loaded;
  bool is_tutorial_loaded() override {
    return on_is_tutorial_loaded ? on_is_tutorial_loaded() : null::is_tutorial_loaded();
  }
  // The fake does not consult on_is_playing or on_current_type here, so the function has to decide
  // from the two types on its own.
  std::function<bool(int, int)> on_next_step_if_playing;
  bool next_step_if_playing(int in_type_a, int in_type_b) override {
    return on_next_step_if_playing ? on_next_step_if_playing(in_type_a, in_type_b)
                                   : null::next_step_if_playing(in_type_a, in_type_b);
  }
  // The value is moved on and only one arm runs, so it is moved once. A function reading it with
  // std::any_cast must name the exact stored type: an int 1 cannot be read as a double.
  std::function<bool(std::any)> on_next_step_when_loaded;
  bool next_step_when_loaded(std::any in_data) override {
    return on_next_step_when_loaded ? on_next_step_when_loaded(std::move(in_data))
                                    : null::next_step_when_loaded(std::move(in_data));
  }
  // Nothing here waits: with in_delay_ms at 500 the function still runs at once.
  std::function<bool(double, std::any)> on_next_step;
  bool next_step(double in_delay_ms, std::any in_data) override {
    return on_next_step ? on_next_step(in_delay_ms, std::move(in_data))
                        : null::next_step(in_delay_ms, std::move(in_data));
  }
};

}  // namespace vesk::test
