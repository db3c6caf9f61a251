/*
 * Lists a short path that stops at the rebirth entry of the battle menu: the last step points at
 * it, and no step here covers the rebirth itself.
 */
#include "tutorial/logic/type/feature/type_rebirth.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_rebirth::type_rebirth(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_REBIRTH, in_tutorial, false, "tuto_rebirth", "rebirth") {
  opening();
  guide(tutorial_enum::STATE_FIND_MENU_BTN, lang_enum::TUTO_REBIRTH_1);
  loading();
  guide(tutorial_enum::STATE_FIND_REBIRTH_MENU);
}

}  // namespace vesk::tutorial::logic::type::feature
