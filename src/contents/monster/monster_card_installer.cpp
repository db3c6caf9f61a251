/*
 * Registers the monster card's popup class with the popup factory under POPUP_MONSTER_BRIEF; the
 * start-up entry below runs install, so no other code has to name the class.
 */
#include "contents/monster/monster_card_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/monster/ui/monster_brief/monster_brief.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::monster {

void monster_card_installer::install() {
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::monster_brief::monster_brief>(
      common_lib::popup::popup_enums::POPUP_MONSTER_BRIEF);
}

VESK_START_UP(features, monster_card, &monster_card_installer::install)

}  // namespace vesk::contents::monster
