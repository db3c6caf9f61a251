#pragma once
// The berry types; each raises the stat of the same number.
namespace vesk::contents::berry::logic {

struct berry_enum {
  static constexpr int TYPE_ATK = 0;
  static constexpr int TYPE_DEF = 1;
  static constexpr int TYPE_SKILL_ATK = 2;
  static constexpr int TYPE_SKILL_DEF = 3;
  static constexpr int TYPE_HP = 4;
};

}  // namespace vesk::contents::berry::logic
