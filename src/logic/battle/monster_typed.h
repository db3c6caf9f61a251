#pragma once
// A battle unit that has a row type of the monster table (normal, boss, dragon, ...): the
// ordinary monsters and the big bosses. The monster rules read a unit's type through it,
// whatever kind of unit made it.

namespace vesk::logic::battle {

class monster_typed {
 public:
  virtual ~monster_typed() = default;
  // The row type, -1 once reset.
  virtual int monster_type() const = 0;
};

}  // namespace vesk::logic::battle
