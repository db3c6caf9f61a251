/*
 * Turns the shared sort control into a choice among four equipment types. create() builds the
 * node, and construct() then calls init_types() for the captions.
 */
#include "ui/common/align_btn/align_btn_equipment_type.h"

#include "logic/lang/lang_enum.h"

namespace vesk::ui::common::align_btn {

using logic::lang::lang_enum;

std::shared_ptr<align_btn_equipment_type> align_btn_equipment_type::create(
    const std::shared_ptr<platform::texture>& in_align_tex, const std::shared_ptr<platform::texture>& in_sort_tex,
    const std::shared_ptr<platform::texture>& in_selected_tex,
    const std::shared_ptr<platform::texture>& in_normal_tex) {
  auto b = platform::make_node<align_btn_equipment_type>();
  b->construct(in_align_tex, in_sort_tex, in_selected_tex, in_normal_tex);
  return b;
}

// The ids run from 0 to 3 without gaps, so tapping through them also works without a drop list: 3
// is followed by 0.
void align_btn_equipment_type::init_types() {
  add_type(TYPE_WEAPON, text(lang_enum::WEAPON));
  add_type(TYPE_SHIELD, text(lang_enum::SHIELD));
  add_type(TYPE_RING, text(lang_enum::RING));
  add_type(TYPE_ARMOR, text(lang_enum::ARMOR));
}

}  // namespace vesk::ui::common::align_btn
