/*
 * Turns a number given to show into the message of a notice. The base's show calls set_arg first
 * and on_show after its own show, so the amount is stored before the text is filled in.
 */
#include "ui/popups/common/obj/amount_notice_abstract.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::common::obj {

using kit = ui::util::gpu::util;

amount_notice_abstract::amount_notice_abstract(int in_type, bool in_is_auto_remove, std::uint32_t in_title_id,
                                               std::uint32_t in_desc_id)
    : common_notice_abstract(in_type, in_is_auto_remove, "", popups_util::text(logic::lang::lang_enum::CONFIRM),
                             "btn_yes", popups_util::text(in_title_id)),
      desc_id_(in_desc_id) {}

// any_cast matches the exact type, so an argument of another type, such as float, leaves the
// earlier amount in place.
void amount_notice_abstract::set_arg(const std::any& in_arg) {
  if (const auto* d = std::any_cast<double>(&in_arg)) {
    amount_ = *d;
  } else if (const auto* i = std::any_cast<int>(&in_arg)) {
    amount_ = *i;
  } else if (const auto* l = std::any_cast<long long>(&in_arg)) {
    amount_ = static_cast<double>(*l);
  }
}

void amount_notice_abstract::on_show() {
  // Written as a negation so that NaN is refused too: 0.5 and NaN hide the notice, 1 is shown.
  if (!(amount_ >= 1)) {
    show_desc_or_hide("");
    return;
  }
  const std::string amount = kit::str_html_text(logic::game::UserCurrency::thousandsSeperate(amount_), "FFFF00");
  show_desc_or_hide(logic::lang::lang_manager::fill(popups_util::text(desc_id_), {amount}));
}

void amount_notice_abstract::onClick() { close_once(); }

}  // namespace vesk::ui::popups::common::obj
