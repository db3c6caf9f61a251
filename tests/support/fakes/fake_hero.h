/*
 * Lets a test script the hero side of the logic by assigning callables to the public on_ members
 * and then calling through the service interface. The members are looked up again on each call, so
 * a test may set, replace or clear one between calls. They share no state: scripting a level-up
 * does not by itself change what the record or dps callables return.
 */
#pragma once
// The test double of hero_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_hero>() installs it on first use.
#include <cstdint>
#include <functional>
#include <optional>

#include "logic/services/hero_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

// The fallbacks are written null:: because a plain call to the same method would dispatch back to
// this override and recurse without end.
struct fake_hero : logic::services::null_hero_service {
  using service = logic::services::hero_service;
  using null = logic::services::null_hero_service;
  std::function<double(int, bool)> on_get_skill_cooltime;
  double get_skill_cooltime(int in_slot, bool in_is_half) override {
    return on_get_skill_cooltime ? on_get_skill_cooltime(in_slot, in_is_half)
                                 : null::get_skill_cooltime(in_slot, in_is_half);
  }
  // The two flags are both bool, so the compiler cannot catch a swap: a callable takes manual
  // first, then force.
  std::function<bool(int, bool, bool)> on_check_use_skill_using_skill_index;
  bool check_use_skill_using_skill_index(int in_skill_index, bool in_is_manual, bool in_is_force) override {
    return on_check_use_skill_using_skill_index
               ? on_check_use_skill_using_skill_index(in_skill_index, in_is_manual, in_is_force)
               : null::check_use_skill_using_skill_index(in_skill_index, in_is_manual, in_is_force);
  }
  std::function<bool()> on_reinforcement_lv_reset;
  bool reinforcement_lv_reset() override {
    return on_reinforcement_lv_reset ? on_reinforcement_lv_reset() : null::reinforcement_lv_reset();
  }
  std::function<double(int32_t)> on_get_dps;
  double get_dps(int32_t in_dungeon_index) override {
    return on_get_dps ? on_get_dps(in_dungeon_index) : null::get_dps(in_dungeon_index);
  }
  // An empty optional returned by the callable is passed on as the answer, so a test can script
  // "no record"; the null service is asked only while the callable is unset.
  std::function<std::optional<logic::services::unit_level_record>()> on_get_level_record;
  std::optional<logic::services::unit_level_record> get_level_record() override {
    return on_get_level_record ? on_get_level_record() : null::get_level_record();
  }
  std::function<bool(const obj::unit::util::unit_level_up_data&)> on_level_up_auto;
  bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) override {
    return on_level_up_auto ? on_level_up_auto(in_data) : null::level_up_auto(in_data);
  }
  // Both arms are void, so the conditional may be returned from a void method. A set callable
  // replaces the null save instead of running before it.
  std::function<void()> on_save;
  void save() override { return on_save ? on_save() : null::save(); }
  std::function<void()> on_dispatch_refresh;
  void dispatch_refresh() override { return on_dispatch_refresh ? on_dispatch_refresh() : null::dispatch_refresh(); }
  std::function<bool()> on_reset_did_refresh_stat;
  bool reset_did_refresh_stat() override {
    return on_reset_did_refresh_stat ? on_reset_did_refresh_stat() : null::reset_did_refresh_stat();
  }
};

}  // namespace vesk::test
