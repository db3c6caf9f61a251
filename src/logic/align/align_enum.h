#pragma once
// Sort directions of the list sorters and the comparison results they use.
namespace vesk::logic::align {

struct align_enum {
  static constexpr unsigned TYPE_ASC = 0;
  static constexpr unsigned TYPE_DESC = 1;
  static constexpr int LEFT_VALUE_ASC = 1;
  static constexpr int LEFT_VALUE_DESC = -1;
  // The sort button's toggle: from 1 to 0, from anything else to 1.
  static constexpr unsigned toggle(unsigned in_type) { return in_type == TYPE_DESC ? TYPE_ASC : TYPE_DESC; }
};

}  // namespace vesk::logic::align
