#include "ui/popups/option/btn/btn_save.h"

#include "logic/lang/lang_enum.h"
#include "logic/network/Session.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_save::btn_save() : btn_abstract(TYPE, "btn_save", popups_util::text(logic::lang::lang_enum::OPTION_SAVE)) {}

void btn_save::onClick() {
  // The reconnect offer without server contents, else the confirmation and the cloud save.
  logic::network::Session::getInstance().sync_manual("the 저장 button of the settings window");
}

}  // namespace vesk::ui::popups::option::btn
