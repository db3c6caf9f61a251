/*
 * Lays scripted answers over the skill service a test already has. A call with a function of its
 * own looks there first, then in base, then in the null service; the calls without one start at
 * base. The fake keeps no skill state, so what the forwarded calls report comes from base, and a
 * scripted answer does not change what they say.
 */
#pragma once
// The test double of skill_service: each method runs its std::function when one is set and
// otherwise answers as the null service does (or as the service installed before it, kept in base).
// fake<fake_skill>() installs it on first use.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "logic/services/skill_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_skill : logic::services::null_skill_service {
  using service = logic::services::skill_service;
  using null = logic::services::null_skill_service;
  // Shared ownership keeps the earlier service alive while the fake forwards to it. It may be
  // null, so each fallback tests it before the call. It must not point to this same fake, or a
  // forwarded call would come back here and recurse without end.
  std::shared_ptr<service> base;  // the service installed before the fake
  // What counts is that a function is set, not what it returns. If it returns false for index 3,
  // the answer is false and base is not asked, even if base has skill 3 as learned.
  std::function<bool(int)> on_is_skill_learned;
  bool is_skill_learned(int in_skill_index) override {
    return on_is_skill_learned
               ? on_is_skill_learned(in_skill_index)
               : (base ? base->is_skill_learned(in_skill_index) : null::is_skill_learned(in_skill_index));
  }
  std::function<std::optional<int>(int)> on_get_use_type;
  std::optional<int> get_use_type(int in_skill_index) override {
    return on_get_use_type ? on_get_use_type(in_skill_index)
                           : (base ? base->get_use_type(in_skill_index) : null::get_use_type(in_skill_index));
  }
  // The function gets the caller's own unit and may change it. While it is set base does not run,
  // so any effect base would have on the unit is missing unless the function applies it.
  std::function<bool(obj::unit::unit&, double, double)> on_berserker_mode_start;
  bool berserker_mode_start(obj::unit::unit& in_unit, double in_prob, double in_duration) override {
    return on_berserker_mode_start ? on_berserker_mode_start(in_unit, in_prob, in_duration)
                                   : (base ? base->berserker_mode_start(in_unit, in_prob, in_duration)
                                           : null::berserker_mode_start(in_unit, in_prob, in_duration));
  }
  // The end cannot be scripted. A test that replaces only the start still ends through base, which
  // then gets an end for a start it was not told of.
  bool berserker_mode_end(obj::unit::unit& in_unit, int in_skill_index) override {
    return base ? base->berserker_mode_end(in_unit, in_skill_index) : null::berserker_mode_end(in_unit, in_skill_index);
  }
  bool invincible_after_revival(obj::unit::unit& in_unit) override {
    return base ? base->invincible_after_revival(in_unit) : null::invincible_after_revival(in_unit);
  }
  std::function<bool(obj::unit::unit&, const std::vector<std::shared_ptr<obj::unit::unit>>&)> on_use_iron_ball;
  bool use_iron_ball(obj::unit::unit& in_unit,
                     const std::vector<std::shared_ptr<obj::unit::unit>>& in_targets) override {
    return on_use_iron_ball
               ? on_use_iron_ball(in_unit, in_targets)
               : (base ? base->use_iron_ball(in_unit, in_targets) : null::use_iron_ball(in_unit, in_targets));
  }
  // From here down the calls have no function to set, so a test that needs certain equipped or
  // learned skills has to supply them through base.
  int get_equipped_skill_index(bool in_is_enemy, int in_set, int in_slot) override {
    return base ? base->get_equipped_skill_index(in_is_enemy, in_set, in_slot)
                : null::get_equipped_skill_index(in_is_enemy, in_set, in_slot);
  }
  bool is_skill_equipped(bool in_is_enemy, int in_set, int in_skill_index) override {
    return base ? base->is_skill_equipped(in_is_enemy, in_set, in_skill_index)
                : null::is_skill_equipped(in_is_enemy, in_set, in_skill_index);
  }
  std::optional<logic::services::learned_skill> get_learned_skill(bool in_is_enemy, int in_skill_index) override {
    return base ? base->get_learned_skill(in_is_enemy, in_skill_index)
                : null::get_learned_skill(in_is_enemy, in_skill_index);
  }
  bool add_basic_skill() override { return base ? base->add_basic_skill() : null::add_basic_skill(); }
  std::shared_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat(int in_skill_index, int in_team) override {
    return base ? base->make_monster_skill_stat(in_skill_index, in_team)
                : null::make_monster_skill_stat(in_skill_index, in_team);
  }
};

}  // namespace vesk::test
