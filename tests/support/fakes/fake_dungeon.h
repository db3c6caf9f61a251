/*
 * Lets a test script the dungeon answers the game asks for, one std::function per call, with the
 * rest left to the null service. The handler is looked up at each call, so a test may set, replace
 * or clear it midway and the next call follows. There is no base member, so fake<F>() keeps no
 * link to the service it replaces and unset calls do not reach that one.
 */
#pragma once
// The test double of dungeon_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_dungeon>() installs it on first use.
#include <cstdint>
#include <functional>
#include <vector>

#include "logic/services/dungeon_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_dungeon : logic::services::null_dungeon_service {
  using service = logic::services::dungeon_service;
  using null = logic::services::null_dungeon_service;
  std::function<std::vector<int32_t>()> on_index_vec;
  // The qualified null:: call skips virtual dispatch; a plain call would come back to this
  // override and recurse without end.
  std::vector<int32_t> index_vec() override { return on_index_vec ? on_index_vec() : null::index_vec(); }
  std::function<int32_t()> on_get_normal_dungeon_index;
  int32_t get_normal_dungeon_index() override {
    return on_get_normal_dungeon_index ? on_get_normal_dungeon_index() : null::get_normal_dungeon_index();
  }
  // Receives the index asked for, so one handler can answer differently per dungeon.
  std::function<int32_t(int32_t)> on_get_current_stage;
  int32_t get_current_stage(int32_t in_index) override {
    return on_get_current_stage ? on_get_current_stage(in_index) : null::get_current_stage(in_index);
  }
  // Independent of on_get_max_stage_this_time: if this one returns 40 and the other is unset, the
  // other still gives the null answer.
  std::function<int32_t(int32_t)> on_get_max_stage_all_time;
  int32_t get_max_stage_all_time(int32_t in_0) override {
    return on_get_max_stage_all_time ? on_get_max_stage_all_time(in_0) : null::get_max_stage_all_time(in_0);
  }
  std::function<int32_t(int32_t)> on_get_max_stage_this_time;
  int32_t get_max_stage_this_time(int32_t in_0) override {
    return on_get_max_stage_this_time ? on_get_max_stage_this_time(in_0) : null::get_max_stage_this_time(in_0);
  }
  // The handler's result goes back to the caller as it is, and nothing is stored here, so
  // on_get_current_stage will not reflect the new stage unless the test links the two.
  std::function<bool(int32_t, int32_t, bool)> on_set_current_stage;
  bool set_current_stage(int32_t in_0, int32_t in_1, bool in_2) override {
    return on_set_current_stage ? on_set_current_stage(in_0, in_1, in_2) : null::set_current_stage(in_0, in_1, in_2);
  }
  std::function<bool()> on_infinity_tower_restore;
  bool infinity_tower_restore() override {
    return on_infinity_tower_restore ? on_infinity_tower_restore() : null::infinity_tower_restore();
  }
  std::function<bool(int32_t)> on_add_reserved_soul_stone;
  bool add_reserved_soul_stone(int32_t in_count) override {
    return on_add_reserved_soul_stone ? on_add_reserved_soul_stone(in_count) : null::add_reserved_soul_stone(in_count);
  }
  std::function<int32_t()> on_take_soul_stone;
  int32_t take_soul_stone() override { return on_take_soul_stone ? on_take_soul_stone() : null::take_soul_stone(); }
  // With no handler this does nothing at all and does not call the null service.
  std::function<void()> on_reset_take_soul_stone;
  void reset_take_soul_stone() override {
    if (on_reset_take_soul_stone) on_reset_take_soul_stone();
  }
  std::function<std::vector<int32_t>(int32_t)> on_get_party_data_enemy;
  std::vector<int32_t> get_party_data_enemy(int32_t in_dungeon_index) override {
    return on_get_party_data_enemy ? on_get_party_data_enemy(in_dungeon_index)
                                   : null::get_party_data_enemy(in_dungeon_index);
  }
};

}  // namespace vesk::test
