#include "ui/popups/hero_reinforcement_lv_reset/hero_reinforcement_lv_reset.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::hero_reinforcement_lv_reset {

using kit = ui::util::gpu::util;
using logic::lang::lang_enum;

hero_reinforcement_lv_reset::hero_reinforcement_lv_reset(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, "", popups_util::text(lang_enum::CONFIRM), "btn_yes",
                             popups_util::text(lang_enum::HERO_REBIRTH_POINT_RESTORE_TITLE)) {}

void hero_reinforcement_lv_reset::set_arg(const std::any& in_arg) {
  if (const auto* d = std::any_cast<double>(&in_arg)) {
    amount_ = *d;
  } else if (const auto* i = std::any_cast<int>(&in_arg)) {
    amount_ = *i;
  } else if (const auto* l = std::any_cast<long long>(&in_arg)) {
    amount_ = static_cast<double>(*l);
  }
}

void hero_reinforcement_lv_reset::on_show() {
  remove_click_event();
  if (!(amount_ >= 1)) {
    hide(false);
    return;
  }
  const std::string amount = kit::str_html_text(logic::game::UserCurrency::thousandsSeperate(amount_), "FFFF00");
  kit::set_text(txt_desc_.get(), logic::lang::lang_manager::fill(popups_util::text(lang_enum::HERO_REBIRTH_POINT_RESTORE), {amount}));
}

void hero_reinforcement_lv_reset::onClick() {
  if (did_click_) return;
  did_click_ = true;
  hide(true);
}

}  // namespace vesk::ui::popups::hero_reinforcement_lv_reset
