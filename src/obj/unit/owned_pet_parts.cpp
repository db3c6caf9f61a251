/*
 * Holds the joined share in a function-local static, created on first use and so independent of
 * static initialisation order; while it is empty, joined answers with a static fallback.
 */
#include "obj/unit/owned_pet_parts.h"

#include <memory>
#include <utility>

namespace vesk::obj::unit {

namespace {

std::shared_ptr<owned_pet_parts::part>& owned_pet_share() {
  static std::shared_ptr<owned_pet_parts::part> instance;
  return instance;
}

}  // namespace

void owned_pet_parts::join(std::shared_ptr<part> in_part) { owned_pet_share() = std::move(in_part); }

owned_pet_parts::part& owned_pet_parts::joined() {
  static part absent;
  return owned_pet_share() ? *owned_pet_share() : absent;
}

}  // namespace vesk::obj::unit
