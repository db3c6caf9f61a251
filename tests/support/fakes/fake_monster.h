/*
 * Answers monster queries and summon requests from up to three layers: the test's callable first,
 * then the service held in base, then the null service. This lets a test override one method while
 * the others keep the behaviour of the earlier service. The choice is made per method and per
 * call, so callables and base can be changed while the fake is in use.
 */
#pragma once
// The test double of monster_service: each method runs its std::function when one is set and
// otherwise answers as the null service does (or as the service installed before it, kept in base).
// fake<fake_monster>() installs it on first use.
#include <functional>
#include <memory>
#include <vector>

#include "logic/services/monster_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

// Calls through base are virtual and reach whatever type it holds, while the null:: calls are
// bound to the null service directly.
struct fake_monster : logic::services::null_monster_service {
  using service = logic::services::monster_service;
  using null = logic::services::null_monster_service;
  // May be null, in which case unset methods use the null service. Shared ownership keeps the
  // earlier service alive as long as this fake holds it. It must not point at this same object, or
  // an unset method would call itself without end.
  std::shared_ptr<service> base;  // the service installed before the fake
  std::function<bool(int, int, bool)> on_add_count;
  bool add_count(int in_index, int in_count, bool in_need_save) override {
    return on_add_count ? on_add_count(in_index, in_count, in_need_save)
                        : (base ? base->add_count(in_index, in_count, in_need_save)
                                : null::add_count(in_index, in_count, in_need_save));
  }
  // Whatever the callable returns is final: if base would answer 3 and the callable returns 0, the
  // caller gets 0. With the callable unset the caller gets 3.
  std::function<int(const obj::unit::unit&)> on_get_monster_type;
  int get_monster_type(const obj::unit::unit& in_unit) override {
    return on_get_monster_type ? on_get_monster_type(in_unit)
                               : (base ? base->get_monster_type(in_unit) : null::get_monster_type(in_unit));
  }
  std::function<bool(const logic::services::summon_order&)> on_make_monster_using_summon;
  bool make_monster_using_summon(const logic::services::summon_order& in_order) override {
    return on_make_monster_using_summon
               ? on_make_monster_using_summon(in_order)
               : (base ? base->make_monster_using_summon(in_order) : null::make_monster_using_summon(in_order));
  }
  // An empty vector from the callable also counts as an answer and does not fall through to base.
  // The boss and normal lists are hooked separately, so replacing one leaves the other coming from
  // base.
  std::function<std::vector<int>()> on_get_boss_index_vec_for_summon;
  std::vector<int> get_boss_index_vec_for_summon() override {
    return on_get_boss_index_vec_for_summon
               ? on_get_boss_index_vec_for_summon()
               : (base ? base->get_boss_index_vec_for_summon() : null::get_boss_index_vec_for_summon());
  }
  std::function<std::vector<int>()> on_get_normal_index_vec_for_summon;
  std::vector<int> get_normal_index_vec_for_summon() override {
    return on_get_normal_index_vec_for_summon
               ? on_get_normal_index_vec_for_summon()
               : (base ? base->get_normal_index_vec_for_summon() : null::get_normal_index_vec_for_summon());
  }
  std::function<int(const obj::unit::unit&)> on_get_change_unit_index;
  int get_change_unit_index(const obj::unit::unit& in_unit) override {
    return on_get_change_unit_index
               ? on_get_change_unit_index(in_unit)
               : (base ? base->get_change_unit_index(in_unit) : null::get_change_unit_index(in_unit));
  }
  // The type comes before the index; both are int, so a callable with them reversed still
  // compiles.
  std::function<bool(int, int)> on_is_boom_type;
  bool is_boom_type(int in_unit_type, int in_unit_index) override {
    return on_is_boom_type ? on_is_boom_type(in_unit_type, in_unit_index)
                           : (base ? base->is_boom_type(in_unit_type, in_unit_index)
                                   : null::is_boom_type(in_unit_type, in_unit_index));
  }
};

}  // namespace vesk::test
