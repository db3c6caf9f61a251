#pragma once
// Popup kind 68: the unowned item card browsing the drawable records of one equipment
// type and pick kind (highest grade first) with a left and a right arrow, each labelled
// with the 1-based position it leads to. Kind 75 builds on it with a given list. The
// argument: a json record {"equipment_index" (-1: the first of the list),
// "equipment_type", "grade_type"}.
#include "contents/equipment/ui/brief/equipment_brief_not_have.h"
#include "contents/equipment/ui/brief/util/util_show_type.h"

namespace vesk::contents::equipment::ui::brief {

using equipment_brief_with_arrow = browse_brief<equipment_brief_not_have, util::util_show_type>;

}  // namespace vesk::contents::equipment::ui::brief
