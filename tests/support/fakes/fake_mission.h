/*
 * Intercepts mission progress calls so a test can record the indexes and amounts the logic
 * reports, or decide the flags it gets back. No totals are kept here, so a test that needs a
 * running sum accumulates it in its own callables. Value changes and saves are hooked separately,
 * and the two forms of add_value have a callable each.
 */
#pragma once
// The test double of mission_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_mission>() installs it on first use.
#include <cstdint>
#include <functional>

#include "logic/services/mission_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_mission : logic::services::null_mission_service {
  using service = logic::services::mission_service;
  using null = logic::services::null_mission_service;
  std::function<void()> on_daily_mission_reset_req;
  void daily_mission_reset_req() override {
    return on_daily_mission_reset_req ? on_daily_mission_reset_req() : null::daily_mission_reset_req();
  }
  // Serves the two-argument add_value only; the four-argument overload goes to
  // on_add_mission_value.
  std::function<void(int32_t, int32_t)> on_add_value;
  void add_value(int32_t in_index, int32_t in_value) override {
    return on_add_value ? on_add_value(in_index, in_value) : null::add_value(in_index, in_value);
  }
  // Amounts are forwarded one call at a time: 1.5 followed by 2.0 reaches the callable as two
  // calls, not as 3.5.
  std::function<void(double)> on_add_play_time;
  void add_play_time(double in_seconds) override {
    return on_add_play_time ? on_add_play_time(in_seconds) : null::add_play_time(in_seconds);
  }
  // in_is_save is just handed over. With a callable set, passing true does not trigger on_save.
  std::function<void(int32_t, int32_t, bool)> on_set_value;
  void set_value(int32_t in_index, int32_t in_value, bool in_is_save) override {
    return on_set_value ? on_set_value(in_index, in_value, in_is_save)
                        : null::set_value(in_index, in_value, in_is_save);
  }
  // The different name keeps the overloads apart, since two members could not both be
  // on_add_value. On this type add_value(7, 2) runs on_add_value, while add_value(7, 2, true,
  // false) runs this one and returns its bool.
  std::function<bool(int32_t, int32_t, bool, bool)> on_add_mission_value;
  bool add_value(int32_t in_index, int32_t in_value, bool in_is_save, bool in_need_refresh) override {
    return on_add_mission_value ? on_add_mission_value(in_index, in_value, in_is_save, in_need_refresh)
                                : null::add_value(in_index, in_value, in_is_save, in_need_refresh);
  }
  std::function<void(int32_t, int32_t)> on_add_monster_hunt_mission;
  void add_monster_hunt_mission(int32_t in_monster_index, int32_t in_count) override {
    return on_add_monster_hunt_mission ? on_add_monster_hunt_mission(in_monster_index, in_count)
                                       : null::add_monster_hunt_mission(in_monster_index, in_count);
  }
  // Independent of on_save, so a test that counts both kinds of save has to set both callables.
  std::function<void()> on_daily_mission_save;
  void daily_mission_save() override {
    return on_daily_mission_save ? on_daily_mission_save() : null::daily_mission_save();
  }
  std::function<void()> on_save;
  void save() override { return on_save ? on_save() : null::save(); }
  std::function<bool(int32_t)> on_add_pet_star_add_mission;
  bool add_pet_star_add_mission(int32_t in_star) override {
    return on_add_pet_star_add_mission ? on_add_pet_star_add_mission(in_star) : null::add_pet_star_add_mission(in_star);
  }
};

}  // namespace vesk::test
