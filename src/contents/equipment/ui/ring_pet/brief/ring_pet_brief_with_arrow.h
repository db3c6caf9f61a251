#pragma once
// Popup kind 84: the unowned ring pet card browsing the normal ring pet and the unique
// ring pets of a draw pool with a left and a right arrow (wrapping, each labelled with
// the 1-based position it leads to). The argument: a json record {"ring_pet_index"
// (-1: the head of the list), "composition_type"}.
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"
#include "contents/equipment/ui/ring_pet/brief/util_show_type.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

using ring_pet_brief_with_arrow = ui::brief::browse_brief<ring_pet_brief_not_have, util_show_type>;

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
