/*
 * Passes an on-hit skill to the one joined runner and reports whether there was one to call.
 */
#include "logic/battle/on_hit_skill.h"

#include <utility>

#include "platform/core/joined_share.h"

namespace vesk::logic::battle {

namespace {
using joined_runner = platform::joined_value<on_hit_skill, on_hit_skill::runner>;
}  // namespace

void on_hit_skill::join(runner in_runner) { joined_runner::join(std::move(in_runner)); }

bool on_hit_skill::run(int in_skill_index, effect_ptr in_effect, const unit_ptr& in_from, const unit_ptr& in_target) {
  const auto& run = joined_runner::joined();
  if (!run) return false;
  run(in_skill_index, std::move(in_effect), in_from, in_target);
  // True means only that the runner was called; its outcome, such as no damage done, is not
  // reported.
  return true;
}

}  // namespace vesk::logic::battle
