/*
 * Gives a test one place to script pet queries, level-ups and saves made through the wide pet
 * interface. Each callable here has a counterpart of the same name and signature in one of the
 * narrower pet fakes for battle, growth, party, records or sync. Those are separate members of
 * separate objects, so a callable set here is not seen by code that calls a narrower fake, and a
 * test covering both paths sets both.
 */
#pragma once
// The test double of pet_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_pet>() installs it on first use.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/pet_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_pet : logic::services::null_pet_service {
  using service = logic::services::pet_service;
  using null = logic::services::null_pet_service;
  std::function<int32_t()> on_data_length;
  int32_t data_length() override { return on_data_length ? on_data_length() : null::data_length(); }
  // The pointer is forwarded unchecked, so a callable has to cope with null if the code under test
  // can pass it. The json type is only forward declared here; a test that reads the records
  // includes the full nlohmann header.
  std::function<bool(const nlohmann::json*)> on_check_exception_save;
  bool check_exception_save(const nlohmann::json* in_records) override {
    return on_check_exception_save ? on_check_exception_save(in_records) : null::check_exception_save(in_records);
  }
  std::function<double(int32_t)> on_get_dps;
  double get_dps(int32_t in_dungeon_index) override {
    return on_get_dps ? on_get_dps(in_dungeon_index) : null::get_dps(in_dungeon_index);
  }
  // The vector is returned by value, so a callable may build it locally. It is not tied to
  // on_check_is_party; a test needing both to agree scripts both.
  std::function<std::vector<int32_t>(int32_t)> on_get_party_data_vec;
  std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) override {
    return on_get_party_data_vec ? on_get_party_data_vec(in_stage_id) : null::get_party_data_vec(in_stage_id);
  }
  std::function<int32_t(int32_t)> on_get_type;
  int32_t get_type(int32_t in_pet_index) override {
    return on_get_type ? on_get_type(in_pet_index) : null::get_type(in_pet_index);
  }
  std::function<bool(int32_t)> on_is_raccoon_type;
  bool is_raccoon_type(int32_t in_pet_index) override {
    return on_is_raccoon_type ? on_is_raccoon_type(in_pet_index) : null::is_raccoon_type(in_pet_index);
  }
  std::function<std::string(int32_t)> on_file_name;
  std::string file_name(int32_t in_pet_index) override {
    return on_file_name ? on_file_name(in_pet_index) : null::file_name(in_pet_index);
  }
  // Takes the pet first and the dungeon second, both int32_t, so a reversed callable would compile
  // unnoticed.
  std::function<bool(int32_t, int32_t)> on_check_is_party;
  bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index) override {
    return on_check_is_party ? on_check_is_party(in_pet_index, in_dungeon_index)
                             : null::check_is_party(in_pet_index, in_dungeon_index);
  }
  // The raw pointer goes to the caller as it is and nothing here owns the stat. A callable should
  // return the address of an object that outlives the caller's use, such as one held by the test,
  // not a local of its own.
  std::function<const obj::unit::stat::unit_stat*(int32_t, int32_t, int32_t, bool)> on_get_stat;
  const obj::unit::stat::unit_stat* get_stat(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_team,
                                             bool in_is_enemy) override {
    return on_get_stat ? on_get_stat(in_pet_index, in_dungeon_index, in_team, in_is_enemy)
                       : null::get_stat(in_pet_index, in_dungeon_index, in_team, in_is_enemy);
  }
  // Unlike the hero version this one receives the pet index, so one callable can return a record
  // for some pets and an empty optional for others.
  std::function<std::optional<logic::services::unit_level_record>(int32_t)> on_get_level_record;
  std::optional<logic::services::unit_level_record> get_level_record(int32_t in_pet_index) override {
    return on_get_level_record ? on_get_level_record(in_pet_index) : null::get_level_record(in_pet_index);
  }
  // The data arrives by reference; a callable that keeps it for later checks should store a copy.
  std::function<bool(const obj::unit::util::unit_level_up_data&)> on_level_up_auto;
  bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) override {
    return on_level_up_auto ? on_level_up_auto(in_data) : null::level_up_auto(in_data);
  }
  std::function<void()> on_save;
  void save() override { return on_save ? on_save() : null::save(); }
  // Carries the index of the pet to refresh, which lets a test check which pets were announced and
  // in what order.
  std::function<void(int32_t)> on_dispatch_refresh;
  void dispatch_refresh(int32_t in_pet_index) override {
    return on_dispatch_refresh ? on_dispatch_refresh(in_pet_index) : null::dispatch_refresh(in_pet_index);
  }
  std::function<bool()> on_reset_did_refresh_stat;
  bool reset_did_refresh_stat() override {
    return on_reset_did_refresh_stat ? on_reset_did_refresh_stat() : null::reset_did_refresh_stat();
  }
};

}  // namespace vesk::test
