#pragma once
// The result row of the bulk disassembly: the counts one action produced, one slot per
// ingredient type with a count (A first), centred at a pitch of its own. Owned by the
// bulk disassembly result area.
#include <optional>

#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"

namespace vesk::contents::equipment::ui::select_disassemble::result::ingredient {

class ingredient_group : public disassemble::ingredient::ingredient_group {
 public:
  static constexpr double OFFSET_X = 62;
  using disassemble::ingredient::ingredient_group::set_info;
  // The counts, single numbers; false (empty row) without a result or with all zero.
  bool set_info(const std::optional<result_data>& in_data) { return set_info_using_data(in_data); }

 protected:
  explicit ingredient_group(double in_center_x) : disassemble::ingredient::ingredient_group(in_center_x, OFFSET_X) {}
};

}  // namespace vesk::contents::equipment::ui::select_disassemble::result::ingredient
