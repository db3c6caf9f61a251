/*
 * Keeps the joined share in a function-local static, made on first use whatever the start-up
 * order, and answers from a static default part while none is joined.
 */
#include "obj/pet/logic/pet_dungeon_parts.h"

#include <memory>
#include <utility>

namespace vesk::obj::pet::logic {

namespace {

std::shared_ptr<pet_dungeon_parts::part>& share() {
  static std::shared_ptr<pet_dungeon_parts::part> instance;
  return instance;
}

}  // namespace

void pet_dungeon_parts::join(std::shared_ptr<part> in_part) { share() = std::move(in_part); }

pet_dungeon_parts::part& pet_dungeon_parts::joined() {
  static part absent;
  return share() ? *share() : absent;
}

}  // namespace vesk::obj::pet::logic
