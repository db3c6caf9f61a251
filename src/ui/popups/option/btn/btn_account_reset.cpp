/*
 * Asks twice before an account reset: a tap shows a yes/no popup, its yes answer calls ask_again,
 * and confirming there calls run_reset. The no answer has no handler, so it changes nothing here.
 */
#include "ui/popups/option/btn/btn_account_reset.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/option/obj/account_reset.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_account_reset::btn_account_reset()
    : btn_abstract(TYPE, "btn_restore", popups_util::text(logic::lang::lang_enum::ACCOUNT_RESET), true) {}

void btn_account_reset::onClick() {
  using ui::popup::gpu::common_popup_btn_data;
  std::weak_ptr<display_object> weak = weak_from_this();
  ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", popups_util::text(logic::lang::lang_enum::ACCOUNT_RESET_CONFIRM),
      {common_popup_btn_data{common_popup_btn_data::INDEX_YES,
                             [weak] {
                               // The answer comes later, when the button may be gone; the lock
                               // then fails and the second question is not asked.
                               if (auto self = std::static_pointer_cast<btn_account_reset>(weak.lock()))
                                 self->ask_again();
                             },
                             ""},
       common_popup_btn_data{common_popup_btn_data::INDEX_NO, nullptr, ""}});
}

void btn_account_reset::ask_again() {
  // The reset does not depend on this button: the options popup closes right after it.
  ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      popups_util::text(logic::lang::lang_enum::CONFIRM),
      popups_util::text(logic::lang::lang_enum::ACCOUNT_RESET_CONFIRM_AGAIN), [] { run_reset(); }, true);
}

void btn_account_reset::run_reset() {
  // The result is ignored: whether the reset ran at once or still waits for its answer, the popup
  // closes. Being static, this step needs no live button.
  obj::account_reset::start();
  ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_OPTION);
}

}  // namespace vesk::ui::popups::option::btn
