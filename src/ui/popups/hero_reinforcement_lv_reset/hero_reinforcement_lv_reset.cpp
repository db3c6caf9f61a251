/*
 * Hands the title and description keys of the rebirth point refund to amount_notice_abstract,
 * which supplies all the behaviour; this class adds no state or overrides of its own.
 */
#include "ui/popups/hero_reinforcement_lv_reset/hero_reinforcement_lv_reset.h"

#include "logic/lang/lang_enum.h"

namespace vesk::ui::popups::hero_reinforcement_lv_reset {

using logic::lang::lang_enum;

hero_reinforcement_lv_reset::hero_reinforcement_lv_reset(int in_type, bool in_is_auto_remove)
    : amount_notice_abstract(in_type, in_is_auto_remove, lang_enum::HERO_REBIRTH_POINT_RESTORE_TITLE,
                             lang_enum::HERO_REBIRTH_POINT_RESTORE) {}

}  // namespace vesk::ui::popups::hero_reinforcement_lv_reset
