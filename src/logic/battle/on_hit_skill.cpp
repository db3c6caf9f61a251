#include "logic/battle/on_hit_skill.h"

#include <utility>

namespace vesk::logic::battle {

namespace {
on_hit_skill::runner& joined_runner() {
  static on_hit_skill::runner instance;
  return instance;
}
}  // namespace

void on_hit_skill::join(runner in_runner) { joined_runner() = std::move(in_runner); }

bool on_hit_skill::run(int in_skill_index, effect_ptr in_effect, const unit_ptr& in_from, const unit_ptr& in_target) {
  const auto& run = joined_runner();
  if (!run) return false;
  run(in_skill_index, std::move(in_effect), in_from, in_target);
  return true;
}

}  // namespace vesk::logic::battle
