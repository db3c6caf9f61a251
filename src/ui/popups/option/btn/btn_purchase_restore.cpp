/*
 * A tap only dispatches EVENT_IAP_RESTORE on the game manager and awaits no result here. The
 * button shares its frame, btn_restore, with the account reset and carries its caption on its
 * face.
 */
#include "ui/popups/option/btn/btn_purchase_restore.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_purchase_restore::btn_purchase_restore()
    : btn_abstract(TYPE, "btn_restore", popups_util::text(logic::lang::lang_enum::OPTION_PURCHASE_RESTORE), true) {}

void btn_purchase_restore::onClick() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_IAP_RESTORE);
}

}  // namespace vesk::ui::popups::option::btn
