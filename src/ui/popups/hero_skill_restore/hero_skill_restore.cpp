#include "ui/popups/hero_skill_restore/hero_skill_restore.h"

#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::ui::popups::hero_skill_restore {

using logic::lang::lang_enum;

hero_skill_restore::hero_skill_restore(int in_type, bool in_is_auto_remove)
    : amount_notice_abstract(in_type, in_is_auto_remove, lang_enum::SKILL_RESTORE_TITLE, lang_enum::SKILL_RESTORE) {}

}  // namespace vesk::ui::popups::hero_skill_restore

// Its popup kind: the window's layer, own atlas and base options.
VESK_POPUP_WINDOW(POPUP_HERO_SKILL_RESTORE, .layer = 18, .atlas_file = "common_popup", .atlas_folder = "common_popup/",
                  .atlas_use_base_url = true)
