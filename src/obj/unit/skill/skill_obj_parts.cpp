/*
 * Keeps one process-wide share behind join and joined. Joining replaces the earlier share, and
 * joining null brings the static fallback back.
 */
#include "obj/unit/skill/skill_obj_parts.h"

#include <memory>
#include <utility>

namespace vesk::obj::unit::skill {

namespace {

std::shared_ptr<skill_obj_parts::part>& share() {
  static std::shared_ptr<skill_obj_parts::part> instance;
  return instance;
}

}  // namespace

void skill_obj_parts::join(std::shared_ptr<part> in_part) { share() = std::move(in_part); }

skill_obj_parts::part& skill_obj_parts::joined() {
  static part absent;
  return share() ? *share() : absent;
}

}  // namespace vesk::obj::unit::skill
