/*
 * Hands the title and description keys of the skill refund to amount_notice_abstract, which
 * supplies the behaviour, and registers the popup on layer 18 with the common_popup atlas; the
 * class adds no state or overrides of its own.
 */
#include "ui/popups/hero_skill_restore/hero_skill_restore.h"

#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::ui::popups::hero_skill_restore {

using logic::lang::lang_enum;

hero_skill_restore::hero_skill_restore(int in_type, bool in_is_auto_remove)
    : amount_notice_abstract(in_type, in_is_auto_remove, lang_enum::SKILL_RESTORE_TITLE, lang_enum::SKILL_RESTORE) {}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_HERO_SKILL_RESTORE, .make = make_window<hero_skill_restore>, .layer = 18,
                  .atlas_file = "common_popup", .atlas_folder = "common_popup/", .atlas_use_base_url = true,
                  .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::hero_skill_restore
