/*
 * Supplies the frame and caption alone, leaving the tap to the base's onClick and its window join.
 */
#include "ui/popups/option/btn/btn_credit.h"

#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_credit::btn_credit() : btn_abstract(TYPE, "btn_credit", popups_util::text(logic::lang::lang_enum::OPTION_DEV)) {}

}  // namespace vesk::ui::popups::option::btn
