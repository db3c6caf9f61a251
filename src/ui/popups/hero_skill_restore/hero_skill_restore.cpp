#include "ui/popups/hero_skill_restore/hero_skill_restore.h"

#include "logic/lang/lang_enum.h"

namespace vesk::ui::popups::hero_skill_restore {

using logic::lang::lang_enum;

hero_skill_restore::hero_skill_restore(int in_type, bool in_is_auto_remove)
    : amount_notice_abstract(in_type, in_is_auto_remove, lang_enum::SKILL_RESTORE_TITLE, lang_enum::SKILL_RESTORE) {}

}  // namespace vesk::ui::popups::hero_skill_restore
