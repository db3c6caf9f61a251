#pragma once
// The soul stone kinds: owned stones, and stones the bolteron climb banks for its next
// return (held by the bolteron records, never counted here).
namespace vesk::contents::soul_stone::logic {

struct soul_stone_enum {
  static constexpr int TYPE_NORMAL = 0;
  static constexpr int TYPE_RESERVED_DUNGEON_BOLTERON = 1;
};

}  // namespace vesk::contents::soul_stone::logic
