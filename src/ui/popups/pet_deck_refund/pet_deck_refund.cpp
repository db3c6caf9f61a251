/*
 * Turns the amount given to the window into a fixed Korean message, or into no message at all.
 * on_show reads what set_arg stored, so the argument has to be taken in first; onClick then closes
 * the window through the base notice.
 */
#include "ui/popups/pet_deck_refund/pet_deck_refund.h"

#include <nlohmann/json.hpp>
#include <string>

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::pet_deck_refund {

pet_deck_refund::pet_deck_refund(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, "", popups_util::text(logic::lang::lang_enum::CONFIRM),
                             "btn_yes") {}

// The third line is left blank to set the amount apart; 12000 ends the text with "12,000".
std::string pet_deck_refund::str_desc(double in_amount) {
  return std::string("용병덱 구매 내역이\n복원되었습니다.\n\n회수 스타스톤\n") +
         logic::game::UserCurrency::thousandsSeperate(in_amount);
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, so an unknown type or
// non-numeric JSON leaves amount_ unchanged, 0 on a fresh window.
void pet_deck_refund::set_arg(const std::any& in_arg) {
  // The refund sends its amount through the popup service as a JSON number.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg)) {
    if (j->is_number()) amount_ = j->get<double>();
  } else if (const auto* d = std::any_cast<double>(&in_arg)) {
    amount_ = *d;
  } else if (const auto* i = std::any_cast<int>(&in_arg)) {
    amount_ = *i;
  }
}

void pet_deck_refund::on_show() { show_desc_or_hide(amount_ >= 1 ? str_desc(amount_) : std::string()); }

void pet_deck_refund::onClick() { close_once(); }

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_DECK_REFUND, .make = make_window<pet_deck_refund>, .layer = 18,
                  .atlas_file = "common_popup", .atlas_folder = "common_popup/", .atlas_use_base_url = true,
                  .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::pet_deck_refund
